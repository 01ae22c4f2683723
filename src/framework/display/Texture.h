#pragma once
/// Textures, and the atlases that name them.

#include "framework/util/Strings.h"
#include "platform/Graphics.h"

namespace tormalo {

/// A picture's place on a page. Sizes are design pixels, however many texels the page spends on each.
struct Texture {
    PageId page{};
    Rect uv{0, 0, 1, 1};
    Rect region; ///< The part of the picture that is stored; the rest is transparent.
    double width = 0;
    double height = 0;
    bool opaque = false;

    /// The whole of a page as one picture.
    static Texture covering(PageId page, Point size) {
        return {.page = page, .region = {0, 0, size.x, size.y}, .width = size.x, .height = size.y};
    }

    Rect frame() const { return {0, 0, width, height}; }
};

class XmlElement;

class TextureAtlas {
public:
    /// Starts to load the pages, which lie in `folder`, no sharper than a screen with that scale factor can show.
    TextureAtlas(const XmlElement& atlas, const std::string& folder, Graphics& graphics, double scaleFactor,
                 Shrinking shrinking);

    const Texture* findTexture(std::string_view name) const;

    /// In the order of their names.
    std::vector<const Texture*> getTextures(std::string_view prefix) const;

    /// As sharp as a screen with this scale factor can show, where the pages are held coarser.
    void sharpen(Graphics& graphics, double scaleFactor) const;

private:
    struct Page {
        PageId id;
        double density; ///< Of its finest picture.
    };

    StringMap<Texture> textures_;
    std::vector<Page> pages_;
};

} // namespace tormalo
