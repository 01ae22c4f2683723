#include "base/sound/SoundService.h"

#include "base/application/ApplicationSignals.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/sound/Sounds.h"

namespace tormalo {
namespace {

constexpr std::string_view MUSIC_MUTE = "LOCAL_STORAGE_MUSIC_MUTE";
constexpr std::string_view SFX_MUTE = "LOCAL_STORAGE_SFX_MUTE";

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
    musicMute_ = storage_.loadString(MUSIC_MUTE) == "true";
    sfxMute_ = storage_.loadString(SFX_MUTE) == "true";
    apply();
}

void SoundService::toggleMusicMute() {
    toggle(musicMute_, MUSIC_MUTE);
}

void SoundService::toggleSFXMute() {
    toggle(sfxMute_, SFX_MUTE);
}

void SoundService::setInBackground(bool inBackground) {
    inBackground_ = inBackground;
    apply();
}

void SoundService::toggle(bool& setting, std::string_view key) {
    setting = !setting;
    apply();
    storage_.saveString(key, setting ? "true" : "false");
}

void SoundService::apply() const {
    Sounds::music().setMuted(musicMute_ || inBackground_);
    Sounds::sfx().setMuted(sfxMute_ || inBackground_);
}

void SoundConfig::configure() {
    injector.mapSingleton<SoundService>();

    commands.map<AppActivateSignal, SoundAppActivateCommand>();
    commands.map<AppDeactivateSignal, SoundAppDeactivateCommand>();
}

} // namespace tormalo
