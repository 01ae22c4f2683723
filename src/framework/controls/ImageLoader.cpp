/*
 * Turns addresses into textures and shows them. The cache answers a request from the textures it
 * holds, or lets it wait under its address until the fetched bytes arrive and are decoded. The
 * loader removes its old picture before it asks, then shows the answer as an image scaled to its
 * box.
 */
#include "framework/controls/ImageLoader.h"

#include "framework/display/Images.h"
#include "platform/Log.h"

namespace tormalo {
namespace {

constexpr int MAX_PICTURE_SIDE = 1024;

} // namespace

TextureCache::~TextureCache() {
    for (const auto& [address, texture] : textures_)
        graphics_.releasePage(texture.page);
}

void TextureCache::request(const std::string& address, Receiver receiver) {
    if (const auto held = textures_.find(address); held != textures_.end()) {
        receiver(held->second);
        return;
    }
    auto& receivers = waiting_[address];
    receivers.push_back(std::move(receiver));
    // Only the first waiter starts a fetch, and later ones share its answer. The receiver is
    // already listed, so a fetch that answers at once still finds it.
    if (receivers.size() == 1)
        fetch_(address, lifetime_.guard([this, address](const auto& bytes) { receive(address, bytes); }));
}

void TextureCache::receive(const std::string& address, const std::optional<std::string>& bytes) {
    // Taking the whole list out first lets a receiver ask for more while the loop runs, and after
    // a failure makes the next request the first again, so that it fetches.
    const auto receivers = waiting_.extract(address);
    const auto picture = bytes ? graphics_.decodePage(*bytes, MAX_PICTURE_SIDE) : std::nullopt;
    if (!picture) {
        logInfo("No picture came from {}", address);
        return;
    }
    const Texture& texture = textures_[address] = Texture::covering(picture->page, picture->size);
    for (const Receiver& receiver : receivers.mapped())
        receiver(texture);
}

void ImageLoader::setSource(const Texture& texture) {
    clear();
    Image& image = size ? place<Image>(CENTERED, texture) : add<Image>(texture);
    // The smaller ratio keeps the whole picture inside: 400 by 400 in a box of 200 by 100 gets a
    // scale of 0.25.
    if (size)
        image.setScale(std::min(size->x / texture.width, size->y / texture.height));
}

void ImageLoader::setSource(TextureCache& cache, const std::string& address) {
    clear();
    cache.request(address, request_.guard([this](const Texture& texture) { setSource(texture); }));
}

void ImageLoader::clear() {
    // Ends the guard of an earlier request, whose late answer would otherwise replace the newer
    // source.
    request_.renew();
    removeChildren();
}

} // namespace tormalo
