#pragma once
/// A project together with the textures that it is drawn with, and the skins that swap some of them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo {

class TextureAtlas;
class XmlElement;
struct Texture;

namespace spriter {
struct Project;
}

struct SpriterReplacementPartVO {
    std::string originalName;    ///< A file of the project, without ".png".
    std::string replacementName; ///< A texture, which is placed with that file's size and pivot.
};

/// A skin. Two of the same name are the same skin. Its parts are applied one after the other.
struct SpriterReplacement {
    std::string name;
    std::vector<SpriterReplacementPartVO> parts;
};

/// Shared by all clips that look alike. The atlas must outlive it.
class SpriterAnimation {
public:
    /// Throws when the document is faulty.
    SpriterAnimation(std::string name, const XmlElement& scml, const TextureAtlas& atlas);

    /// The same project in a skin; nothing is parsed again. A picture of the skin that the atlas lacks is a problem,
    /// and its part is not drawn.
    SpriterAnimation replace(const SpriterReplacement& replacement) const;

    const std::string& name() const { return name_; }
    const spriter::Project& project() const { return *project_; }

    /// The texture named like the file, with or without its folders. Null when the atlas has neither.
    const Texture* textureOf(int file) const { return textures_[file]; }

private:
    void findTextures(const std::vector<SpriterReplacementPartVO>& replaced, std::string_view skin);

    std::string name_;
    std::shared_ptr<const spriter::Project> project_;
    const TextureAtlas* atlas_;
    std::vector<const Texture*> textures_;
};

} // namespace tormalo
