#pragma once
/// The deployment settings: addresses, ids and keys that are not part of the source. Each may be empty.

#include <string>
#include <string_view>

namespace tormalo {

struct Settings {
    struct Store {
        std::string url; ///< The game's page, which is also where it is rated.
        std::string supportMail;
        std::string promotedGameUrl;
    } store;

    struct Facebook {
        std::string appId;
        std::string clientToken;
        std::string fanpageId;
        std::string inviteLink;
        std::string sharePictureUrl;
        std::string graphUrl = "https://graph.facebook.com";
    } facebook;

    struct Twitter {
        std::string page;
    } twitter;

    struct Flox {
        std::string id;
        std::string key; ///< A secret: never logged or written.
    } flox;

    struct PlayFab {
        std::string titleId;
        std::string developerSecretKey; ///< A secret that no client call needs: never sent or logged.
        std::string baseUrl;            ///< Empty for the title's usual address.
    } playFab;

    struct AdColony {
        std::string appId;
        std::string preMatchBoostZone;
    } adColony;
};

/// Reads a JSON file shaped like `Settings`. Throws an error that names the file and the fault, but never a value.
Settings loadSettings(const std::string& path);

/// The same for the text of such a file; `source` names it in the errors.
Settings parseSettings(std::string_view text, const std::string& source);

} // namespace tormalo
