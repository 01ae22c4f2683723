/*
 * Loads folders through the shared asset manager, then registers sounds and animations from what
 * it holds. The registering commands look their files up in the manager, so they must run after
 * the loading has finished. Parsed XML is dropped from the manager once it has been used.
 */
#include "game/assets/AssetCommands.h"

#include "base/assets/Assets.h"
#include "base/assets/AssetsSpriter.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "platform/Log.h"

namespace tormalo {
namespace {

void loadFolders(std::initializer_list<std::string_view> folders, Stage& stage, const Done& done) {
    for (const std::string_view folder : folders)
        Assets::manager().enqueue(folder);
    // `done` is captured by copy, because the loading may end after this function has returned.
    // The step reports success whenever the queue ends.
    Assets::manager().loadQueue(stage, [done] { done(true); });
}

void addSounds(SoundGroup& group, std::span<const std::string_view> ids) {
    for (const std::string_view id : ids) {
        // A missing file costs only its own sound: the loop logs it and goes on with the rest.
        if (const std::string* file = Assets::manager().findSoundFile(id))
            group.addSound(id, *file);
        else
            logWarning("Skipped an asset: there is no file for the sound \"{}\"", id);
    }
}

void addProjects(std::string_view atlas, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        AssetsSpriter::addSCML(name, Assets::xml(name), Assets::atlas(atlas));
        // Only after `addSCML` has been given the document, which is looked up by the same name.
        Assets::manager().removeXml(name);
    }
}

} // namespace

void LoadConfigCommand::execute(const Done& done) {
    loadFolders({"config"}, stage, done);
}

void DisposeXMLCommand::execute() {
    for (const char* name :
         {"PlayerConfig", "TeamConfig", "GameConfig", "RulesConfig", "MissionsConfig", "HistoryModeConfig"})
        Assets::manager().removeXml(name);
}

void LoadAssetsCommand::execute(const Done& done) {
    loadFolders({"textures", "fonts", "animation", "sound", "maps"}, stage, done);
}

void InitSoundAssetsCommand::execute() {
    using namespace SoundNames;
    addSounds(Sounds::sfx(),
              std::array{GOAL, KICK, RUNNING, CLASH, WHISTLE, WHISTLE_END, AMBIENT, AMBIENT_OHHH, BUTTON_CLICK});
    // Already an array of names, so it is passed as it is.
    addSounds(Sounds::sfx(), SELECT_PLAYER);
    addSounds(Sounds::music(), std::array{MUSIC_MENU, MUSIC_WIN, MUSIC_LOOSE});
}

void InitAnimationsCommand::execute() {
    using namespace AnimationProjects;
    addProjects(AtlasNames::PLAYER, {FIELD_PLAYER, KEEPER});
    addProjects(AtlasNames::DEFAULT, {CUTSCENES, MISSIONS, BOOSTER});
}

} // namespace tormalo
