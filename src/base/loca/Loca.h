#pragma once
/// The texts of the run's one language.

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>

namespace tormalo {
namespace Loca {

/// The first offered locale whose language the user prefers, else the fallback: "de-AT" and "de" both find "de_DE".
std::string chooseLocale(std::span<const std::string> preferred, std::span<const std::string> offered,
                         const std::string& fallback);

/// Takes over the "KEY = text" lines of a text file. `source` is what an error calls it.
void setTexts(std::string_view source, std::string_view fileText);

/// "{0}" becomes the first parameter, and so on. A missing key is logged as a problem and shows as "*" and the key.
std::string getFilledString(std::string_view key, std::span<const std::string> parameters);

template <class... Parameters>
std::string getString(std::string_view key, const Parameters&... parameters) {
    return getFilledString(key, std::array<std::string, sizeof...(Parameters)>{fmt::format("{}", parameters)...});
}

} // namespace Loca

struct LoadLocalizationCommand {
    void execute();
};

} // namespace tormalo
