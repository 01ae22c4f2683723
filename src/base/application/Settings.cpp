/*
 * Reads the deployment settings from JSON text, an object of groups that hold named texts.
 * parseSettings starts from the defaults in Settings, looks up each entry by its dotted name in
 * the table from fieldsOf and writes through the pointer found there. An unknown name or a wrong
 * type stops the reading with an error, while settings that are left out keep their defaults.
 */
#include "base/application/Settings.h"

#include "platform/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tormalo {
namespace {

// The pointers lead into the given object, so the map is good only while that object stays where
// it is. A new setting must be entered here, or parseSettings rejects it as unknown.
std::map<std::string, std::string*> fieldsOf(Settings& settings) {
    return {
        {"store.url", &settings.store.url},
        {"store.supportMail", &settings.store.supportMail},
        {"store.promotedGameUrl", &settings.store.promotedGameUrl},
        {"facebook.appId", &settings.facebook.appId},
        {"facebook.clientToken", &settings.facebook.clientToken},
        {"facebook.fanpageId", &settings.facebook.fanpageId},
        {"facebook.inviteLink", &settings.facebook.inviteLink},
        {"facebook.sharePictureUrl", &settings.facebook.sharePictureUrl},
        {"facebook.graphUrl", &settings.facebook.graphUrl},
        {"twitter.page", &settings.twitter.page},
        {"flox.id", &settings.flox.id},
        {"flox.key", &settings.flox.key},
        {"playFab.titleId", &settings.playFab.titleId},
        {"playFab.developerSecretKey", &settings.playFab.developerSecretKey},
        {"playFab.baseUrl", &settings.playFab.baseUrl},
        {"adColony.appId", &settings.adColony.appId},
        {"adColony.preMatchBoostZone", &settings.adColony.preMatchBoostZone},
    };
}

} // namespace

Settings loadSettings(const std::string& path) {
    return parseSettings(readFile(path), path);
}

Settings parseSettings(std::string_view text, const std::string& source) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(source + ": " + what); };
    nlohmann::json document;
    // The parser's own messages quote the text, which may be a secret.
    try {
        document = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& error) {
        throw fault(fmt::format("is not JSON from byte {} on", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw fault("holds a number out of range");
    } catch (const nlohmann::json::exception&) {
        // The two types above derive from this one, so it has to be caught last.
        throw fault("can't be read as JSON");
    }
    if (!document.is_object())
        throw fault("must hold one object");

    Settings settings;
    const auto fields = fieldsOf(settings);
    for (const auto& [groupName, group] : document.items()) {
        if (!group.is_object())
            throw fault(fmt::format("\"{}\" must be an object", groupName));
        for (const auto& [name, value] : group.items()) {
            // A group playFab with the entry titleId gives playFab.titleId, which must match a key
            // exactly, case included.
            const auto field = fields.find(fmt::format("{}.{}", groupName, name));
            if (field == fields.end())
                throw fault(fmt::format("there is no setting \"{}.{}\"", groupName, name));
            if (!value.is_string())
                throw fault(fmt::format("\"{}\" must be a text", field->first));
            // An empty text counts as not given: an empty facebook.graphUrl leaves the default
            // address in force.
            if (const auto text = value.get<std::string>(); !text.empty())
                *field->second = text;
        }
    }
    return settings;
}

} // namespace tormalo
