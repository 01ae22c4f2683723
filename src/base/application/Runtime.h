#pragma once
/// Owns the state behind the static facades, so that one process can start and stop the game many times.

#include "framework/util/TypeId.h"
#include "platform/Device.h"

#include <memory>

namespace tormalo {

/// The facts about a game that the application frame needs before anything runs.
struct ConfigStatic {
    std::string version;
    Point designSize{960, 640};
    std::vector<std::string> languages;
    std::string fallbackLanguage;
    std::string buttonSound; ///< Played when a touch begins on a button, unless empty.
};

/// One lives at a time.
class Runtime {
public:
    Runtime(Device& onDevice, ConfigStatic withConfig);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Device& device;
    const ConfigStatic config;
    glm::ivec2 screenSize; ///< The device's at the start; `App::setSize` follows the window.

    static Runtime& current();

    /// The run's one T, made on first use: what a facade keeps in place of static fields.
    template <class T>
    static T& state() {
        Runtime& runtime = current();
        const std::size_t id = TypeId<Runtime>::of<T>();
        if (id >= runtime.states_.size() || !runtime.states_[id])
            runtime.keep(id, std::make_shared<T>());
        return *static_cast<T*>(runtime.states_[id].get());
    }

private:
    void keep(std::size_t id, std::shared_ptr<void> state);

    std::vector<std::shared_ptr<void>> states_;
    std::vector<std::size_t> orderOfMaking_;
};

} // namespace tormalo
