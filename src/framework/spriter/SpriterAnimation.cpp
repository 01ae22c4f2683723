/*
 * Resolves each file of a project to an atlas texture, once per skin. The constructor parses the
 * project, while `replace` copies the object, which shares the parsed project, and only looks the
 * textures up again. `textures_` runs parallel to the project's files, so a file's index finds its
 * texture.
 */
#include "framework/spriter/SpriterAnimation.h"

#include "framework/display/Texture.h"
#include "framework/spriter/SpriterProject.h"
#include "platform/Log.h"

namespace tormalo {

SpriterAnimation::SpriterAnimation(std::string name, const XmlElement& scml, const TextureAtlas& atlas)
    : name_(std::move(name)), project_(std::make_shared<spriter::Project>(scml)), atlas_(&atlas) {
    findTextures({}, {});
}

SpriterAnimation SpriterAnimation::replace(const SpriterReplacement& replacement) const {
    SpriterAnimation skinned = *this;
    skinned.findTextures(replacement.parts, replacement.name);
    // Set after the search, whose warning names the figure that the skin was made from.
    skinned.name_ = replacement.name;
    return skinned;
}

void SpriterAnimation::findTextures(const std::vector<SpriterReplacementPartVO>& replaced, std::string_view skin) {
    textures_.clear();
    for (const spriter::File& file : project_->files) {
        std::string_view spriteName = file.name;
        // Parts chain: with a to b and then b to c, file a ends up as c.
        for (const SpriterReplacementPartVO& part : replaced)
            if (spriteName == part.originalName)
                spriteName = part.replacementName;
        const Texture* texture = atlas_->findTexture(spriteName);
        if (!texture)
            texture = atlas_->findTexture(split(spriteName, '/').back());
        // A project may name a part that only its skins fill, but a skin stands for pictures that exist. Without
        // one the figure still plays, only without that part.
        if (!texture && spriteName != file.name)
            logWarning("The skin {} of {}.scml puts \"{}\" in the place of <file name=\"{}\">, and the atlas has no "
                       "such picture: the part is left out",
                       skin, name_, spriteName, file.name);
        // A null is stored too, or the later indices would shift.
        textures_.push_back(texture);
    }
}

} // namespace tormalo
