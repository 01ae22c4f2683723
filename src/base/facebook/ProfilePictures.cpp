/*
 * Fetches pictures by address and shares each among all who ask for it. The first `load` of an
 * address sends the request, later ones join its waiting list, and once the texture is there they
 * are served from the cache at once. A failure is kept as well.
 */
#include "base/facebook/ProfilePictures.h"

#include "base/application/App.h"
#include "platform/Log.h"

#include <map>

namespace tormalo::ProfilePictures {
namespace {

struct Entry {
    std::optional<Texture> texture;
    bool hasFailed = false;
    std::vector<std::function<void(const Texture&)>> waiting;
};

/// The run's pictures. It goes with the run, after the views that show them.
struct Cache {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Http::RequestId> pending;

    ~Cache() {
        // The callbacks hold a reference to this cache, so requests still running are cancelled as
        // it goes.
        for (const Http::RequestId id : pending)
            App::device().http().cancel(id);
        for (const auto& [address, entry] : entries)
            if (entry.texture)
                App::device().graphics().releasePage(entry.texture->page);
    }
};

} // namespace

std::string addressOf(const Settings& settings, std::string_view facebookId) {
    std::string base = settings.facebook.graphUrl;
    while (base.ends_with('/'))
        base.pop_back();
    return base + "/" + encodeUriComponent(facebookId) + "/picture?type=square";
}

void load(const std::string& address, const Lifetime& owner, std::function<void(const Texture&)> onLoaded) {
    Cache& cache = Runtime::state<Cache>();
    Entry& entry = cache.entries[address];
    if (entry.texture) {
        onLoaded(*entry.texture);
        return;
    }
    // The callback is dropped without a call, so the caller must do without a picture.
    if (entry.hasFailed)
        return;
    entry.waiting.push_back(owner.guard(std::move(onLoaded)));
    // More than one waiting means that the first has already sent the request.
    if (entry.waiting.size() > 1)
        return;
    auto id = std::make_shared<Http::RequestId>();
    *id = App::device().http().send(
        {.method = "GET", .url = address, .timeoutSeconds = 20, .maxAnswerBytes = MAX_BYTES, .followRedirects = true},
        [&cache, id, address](const HttpAnswer& answer) {
            std::erase(cache.pending, *id);
            Entry& loaded = cache.entries[address];
            const auto picture =
                answer.status == 200 ? App::device().graphics().decodePage(answer.body, MAX_SIDE) : std::nullopt;
            if (!picture) {
                logInfo("A profile picture could not be had: {} {}", answer.status, answer.error);
                loaded.hasFailed = true;
                loaded.waiting.clear();
                return;
            }
            loaded.texture = Texture::covering(picture->page, {picture->size.x, picture->size.y});
            // The texture is set first, so a callback that loads the same address is served at
            // once. Loading others is fine too: a map's insertions leave `loaded` valid.
            for (auto waiting = std::exchange(loaded.waiting, {}); auto& callback : waiting)
                callback(*loaded.texture);
        });
    cache.pending.push_back(*id);
}

} // namespace tormalo::ProfilePictures
