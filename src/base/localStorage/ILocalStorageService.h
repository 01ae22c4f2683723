#pragma once
/// What the game keeps on the device between runs, by key.

#include <optional>
#include <string>

namespace tormalo {

class ILocalStorageService {
public:
    virtual ~ILocalStorageService() = default;

    virtual void saveString(std::string_view saveId, std::string_view data) = 0;

    /// An empty text counts as absent.
    virtual std::optional<std::string> loadString(std::string_view saveId) = 0;
};

} // namespace tormalo
