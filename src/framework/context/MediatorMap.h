#pragma once
/// Gives a view its mediator for as long as the view is on the stage.
///
/// A mediator is a struct of references, the first of them its view, followed by `Subscriptions subscriptions` and any
/// state of its own. `initialize()` runs when the view has reached the stage, before the view's children do. When the
/// view leaves, the subscriptions end and `destroy()` runs if there is one; the mediator itself, like its view, stays
/// alive until the event that removed them has been handled.

#include "framework/context/Injector.h"
#include "framework/display/Stage.h"

#include <typeindex>
#include <unordered_map>

namespace tormalo {

class MediatorMap {
public:
    MediatorMap(Injector& injector, Stage& stage);

    /// Holds for views of exactly this class.
    template <class View, class Mediator>
    void map() {
        factories_[typeid(View)] = [](Injector& injector, DisplayObject& view) -> std::unique_ptr<Mediation> {
            return std::make_unique<MediationBy<Mediator>>(injector, static_cast<View&>(view));
        };
    }

private:
    struct Mediation {
        virtual ~Mediation() = default;
        virtual void begin() = 0;
        virtual void end() = 0;
    };

    template <class Mediator>
    struct MediationBy final : Mediation {
        template <class View>
        MediationBy(Injector& injector, View& view) : mediator(injector.create<Mediator>(view)) {}

        void begin() override { mediator.initialize(); }

        void end() override {
            mediator.subscriptions.clear();
            if constexpr (requires { mediator.destroy(); })
                mediator.destroy();
        }

        Mediator mediator;
    };

    void mediate(DisplayObject& view);
    void unmediate(DisplayObject& view);

    Injector& injector_;
    Stage& stage_;
    std::unordered_map<std::type_index, std::unique_ptr<Mediation> (*)(Injector&, DisplayObject&)> factories_;
    std::unordered_map<const DisplayObject*, std::shared_ptr<Mediation>> mediations_;
    Subscriptions subscriptions_;
};

} // namespace tormalo
