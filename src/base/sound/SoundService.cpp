/*
 * Keeps the two mute settings in step with the sound groups and the local store. Toggles and
 * changes between foreground and background alter a flag and then call apply, which works out both
 * groups afresh. The signals of the application reach the service through the two commands mapped
 * at the end.
 */
#include "base/sound/SoundService.h"

#include "base/application/ApplicationSignals.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "base/sound/Sounds.h"

namespace tormalo {
namespace {

struct SoundAppActivateCommand {
    SoundService& sound;

    void execute() { sound.setInBackground(false); }
};

struct SoundAppDeactivateCommand {
    SoundService& sound;

    void execute() { sound.setInBackground(true); }
};

} // namespace

void SoundService::init() {
    // A setting that was never stored loads as none, which is not equal to "true", so sound starts
    // unmuted.
    musicMute_ = storage_.loadString(LocalStorage::MUSIC_MUTE) == "true";
    sfxMute_ = storage_.loadString(LocalStorage::SFX_MUTE) == "true";
    apply();
}

void SoundService::toggleMusicMute() {
    toggle(musicMute_, LocalStorage::MUSIC_MUTE);
}

void SoundService::toggleSFXMute() {
    toggle(sfxMute_, LocalStorage::SFX_MUTE);
}

void SoundService::setInBackground(bool inBackground) {
    inBackground_ = inBackground;
    apply();
}

void SoundService::toggle(bool& setting, std::string_view key) {
    // This is a reference to one of the two members, so it must change before apply reads them.
    setting = !setting;
    apply();
    storage_.saveString(key, setting ? "true" : "false");
}

void SoundService::apply() const {
    // Keeping the background flag apart from the settings lets music that the user muted stay
    // muted when the game comes back to the front.
    Sounds::music().setMuted(musicMute_ || inBackground_);
    Sounds::sfx().setMuted(sfxMute_ || inBackground_);
}

void SoundConfig::configure() {
    injector.mapSingleton<SoundService>();

    commands.map<AppActivateSignal, SoundAppActivateCommand>();
    commands.map<AppDeactivateSignal, SoundAppDeactivateCommand>();
}

} // namespace tormalo
