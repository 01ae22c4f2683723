#pragma once
/// The two groups through which all sound is played. Volumes run from 0 to 1.

#include "framework/util/Strings.h"
#include "platform/Audio.h"

namespace tormalo {

class SoundGroup {
public:
    SoundGroup(Audio& audio, bool streamed) : audio_(audio), streamed_(streamed) {}

    void addSound(std::string_view id, const std::string& file);

    /// Plays the sound once, over any earlier playback of it. An unknown id is logged as a problem.
    void playFx(std::string_view id, double volume = 1);

    /// Loops the sound from its beginning, in place of any earlier playback of it.
    void playLoop(std::string_view id, double volume = 1);

    /// A paused sound is not playing.
    bool isPlaying(std::string_view id) const;

    void stop(std::string_view id);
    void stopAll();

    /// Concerns what is playing now; a sound that starts later is heard.
    void setPaused(bool paused);

    /// A muted group plays on silently.
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);

private:
    struct Playback {
        std::string_view id;
        VoiceId voice;
        double volume;
        bool paused = false;
    };

    void start(std::string_view id, double volume, bool loop);

    Audio& audio_;
    bool streamed_;
    bool muted_ = false;
    StringMap<SoundId> sounds_;
    std::vector<Playback> playbacks_;
};

namespace Sounds {

SoundGroup& music();
SoundGroup& sfx();

void stopAll();
void pauseAll();
void resumeAll();

/// The game's click, if it has one.
void playButtonSound();

} // namespace Sounds
} // namespace tormalo
