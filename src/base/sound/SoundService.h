#pragma once
/// The user's two mute settings, and the silence of the background.

#include "base/application/Config.h"

namespace tormalo {

class ILocalStorageService;

class SoundService {
public:
    explicit SoundService(ILocalStorageService& storage) : storage_(storage) {}

    bool musicMute() const { return musicMute_; }
    bool sfxMute() const { return sfxMute_; }

    /// Reads the stored settings.
    void init();

    void toggleMusicMute();
    void toggleSFXMute();

    /// Mutes both groups without touching the settings, which hold again afterwards.
    void setInBackground(bool inBackground);

private:
    void toggle(bool& setting, std::string_view key);
    void apply() const;

    ILocalStorageService& storage_;
    bool musicMute_ = false;
    bool sfxMute_ = false;
    bool inBackground_ = false;
};

struct InitSoundServiceCommand {
    SoundService& sound;

    void execute() { sound.init(); }
};

struct SoundConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
