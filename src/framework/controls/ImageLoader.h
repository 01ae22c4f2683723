#pragma once
/// Pictures from outside the game: the control that shows one, and the cache that fetches each only once.

#include "framework/controls/Layout.h"
#include "framework/util/Strings.h"

namespace tormalo {

/// Holds what it has fetched for as long as it lives. An address that failed is tried again when it is next asked for.
class TextureCache {
public:
    /// Gets the bytes at an address, or none, and answers once.
    using Fetch =
        std::function<void(const std::string& address, std::function<void(std::optional<std::string>)> answer)>;
    using Receiver = std::function<void(const Texture&)>;

    TextureCache(Graphics& graphics, Fetch fetch) : graphics_(graphics), fetch_(std::move(fetch)) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// The receiver is called at once if the picture is held, and never if it cannot be had.
    void request(const std::string& address, Receiver receiver);

private:
    void receive(const std::string& address, const std::optional<std::string>& bytes);

    Graphics& graphics_;
    Fetch fetch_;
    StringMap<Texture> textures_;
    StringMap<std::vector<Receiver>> waiting_;
    Lifetime lifetime_;
};

/// A box that shows one picture as large as it fits, and nothing while it waits for one.
class ImageLoader : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    void setSource(const Texture& texture);
    void setSource(TextureCache& cache, const std::string& address);

private:
    void clear();

    Lifetime request_;
};

} // namespace tormalo
