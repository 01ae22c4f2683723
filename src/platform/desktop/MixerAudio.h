#pragma once
/// The sound device, on SDL2_mixer.

#include "platform/Audio.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tormalo {

/// Sounds are loaded on worker threads. Without a sound card nothing is loaded, and every voice ends at once. A sound
/// that is decoded whole waits until the first sound is played: nothing is heard during the loading behind the splash,
/// whose pictures have the memory to themselves meanwhile.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    SoundId load(const std::string& file, bool streamed) override;
    VoiceId play(SoundId sound, double volume, bool loop) override;
    void setVolume(VoiceId voice, double volume) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    bool isActive(VoiceId voice) const override;

    /// Holds the streamed sound while the game is in the background, where decoding it would be all the work left.
    void setSuspended(bool suspended);

private:
    struct Sound;

    void beginLoading(Sound& sound, const std::string& file, bool streamed);

    std::optional<int> channelOf(VoiceId voice) const;
    bool isStreaming(VoiceId voice) const;
    void applyStreamPause() const;

    bool isOpen_;
    std::atomic<int> loadsUnderWay_ = 0;
    std::vector<Sound> sounds_;
    std::uint32_t lastVoice_ = 0;
    std::vector<VoiceId> channels_; ///< The voice that each of the mixer's channels was last given.
    std::optional<VoiceId> stream_;
    bool isStreamPaused_ = false;
    bool isSuspended_ = false;
    bool hasPlayed_ = false;
};

} // namespace tormalo
