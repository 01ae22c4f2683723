/*
 * Chooses the run's language, loads its texts into a bundle kept in the runtime state, and looks
 * them up there by key. The load command picks a locale from the device's languages, reads that
 * locale's file and hands it to setTexts. Lookups made before that find an empty bundle and show
 * the starred key.
 */
#include "base/loca/Loca.h"

#include "base/application/App.h"
#include "base/loca/LocaFile.h"
#include "framework/util/Strings.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace tormalo {
namespace {

constexpr std::string_view DEFAULT_BUNDLE = "localizedStrings";

struct Bundle {
    StringMap<std::string> texts;
};

std::string languageOf(std::string_view locale) {
    // Without a separator the whole locale is taken; "de_DE.UTF-8" and "DE" both give "de".
    return lowerCased(locale.substr(0, locale.find_first_of("_-.@")));
}

/// One pass, so that a parameter which holds braces is not filled in again.
std::string filledIn(std::string_view text, std::span<const std::string> parameters) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        // Without a closing brace the length wraps to a huge number and substr stops at the end of
        // the text, so "{0" can still yield an index. That is why isFilled also asks whether a
        // brace was found.
        const auto index = parseNumber<std::size_t>(text.substr(open + 1, close - open - 1));
        const bool isFilled = close != std::string_view::npos && index && *index < parameters.size();
        result += text.substr(0, open);
        // An unfilled placeholder gives up just its opening brace and the scan goes on right
        // behind it, so the rest appears as written. With the one parameter "x", "{5} {0}" becomes
        // "{5} x".
        result += isFilled ? parameters[*index] : "{";
        text.remove_prefix((isFilled ? close : open) + 1);
    }
    return result += text;
}

} // namespace

std::string Loca::chooseLocale(std::span<const std::string> preferred, std::span<const std::string> offered,
                               const std::string& fallback) {
    // The wishes form the outer loop so that the user's order decides, not the order of the offer:
    // "fr" before "de" finds "fr_FR" even if "de_DE" is offered first.
    for (const std::string& wish : preferred)
        for (const std::string& locale : offered)
            if (languageOf(locale) == languageOf(wish))
                return locale;
    return fallback;
}

void Loca::setTexts(std::string_view source, std::string_view fileText) {
    // Texts merge into the bundle: a key already there is overwritten, and keys that the file
    // lacks keep their text.
    for (auto& [key, text] : parseTexts(source, fileText))
        Runtime::state<Bundle>().texts.insert_or_assign(key, std::move(text));
}

std::string Loca::getFilledString(std::string_view key, std::span<const std::string> parameters) {
    const auto& texts = Runtime::state<Bundle>().texts;
    const auto found = texts.find(key);
    // A key with an empty text is treated like a missing one.
    if (found != texts.end() && !found->second.empty())
        return filledIn(found->second, parameters);
    logWarning("There is no text \"{}\"", key);
    return fmt::format("*{}", key);
}

void LoadLocalizationCommand::execute() {
    const DeviceFacts& device = App::device().facts();
    const std::string locale =
        Loca::chooseLocale(device.languages, App::config().languages, App::config().fallbackLanguage);
    const std::string file = fmt::format("{}/locale/{}/{}.txt", device.assetFolder, locale, DEFAULT_BUNDLE);
    try {
        Loca::setTexts(file, readFile(file));
        // Thrown inside the try so that it gets the same prefix as a file that cannot be read or
        // parsed.
        if (Runtime::state<Bundle>().texts.empty())
            throw std::runtime_error(file + ": holds no texts");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("LoadLocalizationCommand failed: {}", error.what()));
    }
}

} // namespace tormalo
