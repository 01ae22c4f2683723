/*
 * Turns an atlas description into textures that are looked up by name. The constructor starts each
 * page's load and keeps its id and highest density, from which sharpen() later works out a new
 * scale. Lookups read the name map alone and hand out pointers into it, so the atlas must outlive
 * them.
 */
#include "framework/display/Texture.h"

#include "framework/util/Xml.h"

namespace tormalo {

TextureAtlas::TextureAtlas(const XmlElement& atlas, const std::string& folder, Graphics& graphics, double scaleFactor,
                           Shrinking shrinking) {
    for (const XmlElement& page : atlas.children("page")) {
        const auto entries = page.children("texture");
        double highestDensity = 0;
        for (const XmlElement& entry : entries)
            highestDensity = std::max(highestDensity, entry.get<double>("density"));
        // The finest picture sets the scale: with a scale factor of 2 and densities 1 and 4, the
        // page gets 2 / 4 = 0.5.
        const PageId id =
            graphics.loadPage(folder + "/" + page.get<std::string>("image"), scaleFactor / highestDensity, shrinking);
        pages_.push_back({id, highestDensity});
        const Point pageSize{page.get<double>("width"), page.get<double>("height")};

        for (const XmlElement& entry : entries) {
            const Point corner{entry.get<double>("x"), entry.get<double>("y")};
            const Point texels{entry.get<double>("width"), entry.get<double>("height")};
            const Point offset{entry.get<double>("left"), entry.get<double>("top")};
            // A name that occurs again replaces the earlier texture. Dividing by the density gives
            // design pixels: 100 texels at density 2 span 50.
            textures_[entry.get<std::string>("name")] = {
                .page = id,
                .uv = Rect::between(corner / pageSize, (corner + texels) / pageSize),
                .region = Rect::between(offset, offset + texels / entry.get<double>("density")),
                .width = entry.get<double>("frameWidth"),
                .height = entry.get<double>("frameHeight"),
                .opaque = page.get<bool>("opaque"),
            };
        }
    }
}

void TextureAtlas::sharpen(Graphics& graphics, double scaleFactor) const {
    for (const auto& [id, density] : pages_)
        graphics.sharpen(id, scaleFactor / density);
}

const Texture* TextureAtlas::findTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : &found->second;
}

std::vector<const Texture*> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<const Texture*> found;
    // Names with a common prefix are neighbours in the sorted map, so the walk can stop at the
    // first mismatch.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(&it->second);
    return found;
}

} // namespace tormalo
