#pragma once
/// The sound device: plays sound files on voices that can be paused, made quieter and stopped.

#include <cstdint>
#include <string>

namespace tormalo {

enum class SoundId : std::uint32_t {};

/// One playback. It may be named after it has ended; nothing happens then.
enum class VoiceId : std::uint32_t {};

class Audio {
public:
    virtual ~Audio() = default;

    /// A `streamed` sound is decoded while it plays, as suits music; one of those plays at a time.
    virtual SoundId load(const std::string& file, bool streamed) = 0;

    /// Volumes run from 0 to 1.
    virtual VoiceId play(SoundId sound, double volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void stop(VoiceId voice) = 0;

    /// True until the voice has ended or was stopped, also while it is paused.
    virtual bool isActive(VoiceId voice) const = 0;
};

} // namespace tormalo
