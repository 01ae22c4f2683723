#include "framework/spriter/SpriterAnimation.h"

#include "framework/display/Texture.h"
#include "framework/spriter/SpriterProject.h"

namespace tormalo {

SpriterAnimation::SpriterAnimation(std::string name, const XmlElement& scml, const TextureAtlas& atlas)
    : name_(std::move(name)), project_(std::make_shared<spriter::Project>(scml)), atlas_(&atlas) {
    findTextures({});
}

SpriterAnimation SpriterAnimation::replace(const SpriterReplacement& replacement) const {
    SpriterAnimation skinned = *this;
    skinned.name_ = replacement.name;
    skinned.findTextures(replacement.parts);
    return skinned;
}

void SpriterAnimation::findTextures(const std::vector<SpriterReplacementPartVO>& replaced) {
    textures_.clear();
    for (const spriter::File& file : project_->files) {
        std::string_view spriteName = file.name;
        for (const SpriterReplacementPartVO& part : replaced)
            if (spriteName == part.originalName)
                spriteName = part.replacementName;
        const Texture* texture = atlas_->findTexture(spriteName);
        textures_.push_back(texture ? texture : atlas_->findTexture(split(spriteName, '/').back()));
    }
}

} // namespace tormalo
