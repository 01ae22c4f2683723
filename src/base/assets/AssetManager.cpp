/*
 * Sorts the game's files by extension and folder into atlases, fonts, sounds and documents, and
 * hands them out by name. Files reach load either through enqueue and loadQueue, a few per frame,
 * or at once through loadNow. Atlases and fonts are built on loading, whereas documents are only
 * noted and then parsed by findXml. The find methods return null for an unknown name and leave the
 * caller to judge it.
 */
#include "base/assets/AssetManager.h"

#include "base/application/App.h"
#include "framework/display/Stage.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <filesystem>

namespace tormalo {
namespace {

std::vector<std::string> filesOf(std::string_view folder) {
    return listFiles(fmt::format("{}/{}", App::device().facts().assetFolder, folder));
}

template <class Value>
const Value* findIn(const StringMap<Value>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AssetManager::enqueue(std::string_view folder) {
    std::ranges::move(filesOf(folder), std::back_inserter(queue_));
}

// The callback comes from a frame event and not from within this call, even when the queue is
// empty.
void AssetManager::loadQueue(Stage& stage, std::function<void()> onComplete) {
    loading_ = stage.enterFrame.connect([this, onComplete = std::move(onComplete)] {
        constexpr int FILES_PER_FRAME = 4;
        for (int i = 0; i < FILES_PER_FRAME && !queue_.empty(); ++i) {
            // load takes a reference to the front entry, so the entry is popped only afterwards.
            load(queue_.front());
            queue_.pop_front();
        }
        // Pictures may still be loading after the last file is read, so completion waits for them
        // too.
        if (queue_.empty() && !App::device().graphics().isLoading()) {
            loading_.disconnect();
            onComplete();
        }
    });
}

void AssetManager::loadNow(std::string_view folder) {
    for (const std::string& file : filesOf(folder))
        load(file);
}

void AssetManager::sharpen(double scaleFactor) const {
    for (const auto& [name, atlas] : atlases_)
        atlas.sharpen(App::device().graphics(), scaleFactor);
}

/// Pictures are passed over here: the atlas or font that names them loads them.
void AssetManager::load(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string name = path.stem();
    const auto folder = path.parent_path();
    const auto extension = path.extension();
    Graphics& graphics = App::device().graphics();
    try {
        // The order of the cases matters: an .xml in fonts is a font, one outside config an atlas,
        // and one in config falls through to the documents. Only the file's immediate folder
        // counts. When a name is taken, a later sound replaces the earlier one, while the other
        // kinds keep the first.
        if (extension == ".ogg")
            soundFiles_[name] = file;
        else if (extension == ".xml" && folder.filename() == "fonts")
            fonts_.try_emplace(name, XmlDocument(file, readFile(file)).root(), folder, graphics);
        else if (extension == ".xml" && folder.filename() != "config")
            atlases_.try_emplace(name, XmlDocument(file, readFile(file)).root(), folder, graphics, App::scaleFactor(),
                                 name == SHRUNK_ATLAS ? Shrinking::MUCH : Shrinking::LITTLE);
        else if (extension == ".xml" || extension == ".scml" || extension == ".tmx")
            documents_.try_emplace(name, Document{file});
    } catch (const std::runtime_error& error) {
        logWarning("Skipped an asset: {}", error.what());
    }
}

const TextureAtlas* AssetManager::findTextureAtlas(std::string_view name) const {
    return findIn(atlases_, name);
}

const Texture* AssetManager::findTexture(std::string_view name) const {
    for (const auto& [atlasName, atlas] : atlases_)
        if (const Texture* texture = atlas.findTexture(name))
            return texture;
    return nullptr;
}

const BitmapFont* AssetManager::findFont(std::string_view name) const {
    return findIn(fonts_, name);
}

const std::string* AssetManager::findSoundFile(std::string_view name) const {
    return findIn(soundFiles_, name);
}

const XmlDocument* AssetManager::findXml(std::string_view name) {
    const auto found = documents_.find(name);
    if (found == documents_.end())
        return nullptr;
    auto& [file, parsed] = found->second;
    // If reading or parsing throws, parsed stays null and the next call tries again.
    if (!parsed)
        parsed = std::make_unique<XmlDocument>(file, readFile(file));
    return parsed.get();
}

// The entry goes with its path, so findXml returns null for this name until the file is loaded
// again.
void AssetManager::removeXml(std::string_view name) {
    if (const auto found = documents_.find(name); found != documents_.end())
        documents_.erase(found);
}

} // namespace tormalo
