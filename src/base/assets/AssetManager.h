#pragma once
/// Loads the game's files and finds them by name: the file's name without folder and extension.

#include "framework/context/Signal.h"
#include "framework/display/BitmapFont.h"
#include "framework/util/Xml.h"

#include <deque>

namespace tormalo {

class Stage;

/// The figures' rigs are drawn on the pitch at well under half the size of their pictures, so only this atlas has
/// mipmaps. Everything else is drawn near the size that its page is held at, splash, menus and the match's scenery
/// alike.
inline constexpr std::string_view SHRUNK_ATLAS = "player";

class AssetManager {
public:
    /// Queues every file in and below a folder of the assets.
    void enqueue(std::string_view folder);

    /// Loads a few files each frame, so that the splash keeps turning. A file that cannot be loaded is logged and
    /// skipped.
    void loadQueue(Stage& stage, std::function<void()> onComplete);

    /// For the little that must be there before the first frame. Its pictures appear as soon as they are decoded.
    void loadNow(std::string_view folder);

    /// The pictures that are loaded already, as sharp as a screen with this scale factor can show them.
    void sharpen(double scaleFactor) const;

    const TextureAtlas* findTextureAtlas(std::string_view name) const;
    const Texture* findTexture(std::string_view name) const;
    const BitmapFont* findFont(std::string_view name) const;
    const std::string* findSoundFile(std::string_view name) const;

    /// A document is read when it is first asked for; a malformed one throws then.
    const XmlDocument* findXml(std::string_view name);

    /// Frees the parsed document.
    void removeXml(std::string_view name);

private:
    struct Document {
        std::string file;
        std::unique_ptr<XmlDocument> parsed;
    };

    void load(const std::string& file);

    std::deque<std::string> queue_;
    Subscription loading_;
    StringMap<TextureAtlas> atlases_;
    StringMap<BitmapFont> fonts_;
    StringMap<Document> documents_;
    StringMap<std::string> soundFiles_;
};

} // namespace tormalo
