/*
 * Takes the place of sound output and the wall clock, so that a test can ask what was played and
 * set the time itself. load makes a sound's id its index in names_, play looks the name up there,
 * and looping voices stay in loops until stopped.
 */
#include "support/VirtualDevice.h"

#include <filesystem>

namespace tormalo {

bool RecordingAudio::isAudible(std::string_view name) const {
    return std::ranges::any_of(loops, [&](const auto& entry) {
        const Loop& loop = entry.second;
        return loop.name == name && loop.volume > 0 && !loop.paused;
    });
}

SoundId RecordingAudio::load(const std::string& file, bool /*streamed*/) {
    names_.push_back(std::filesystem::path(file).stem());
    return static_cast<SoundId>(names_.size() - 1);
}

// Voices count up from 1. One that does not loop is left out of loops, so isActive is false for it
// at once.
VoiceId RecordingAudio::play(SoundId sound, double volume, bool loop) {
    const VoiceId voice{++voiceCount_};
    started.push_back(names_.at(static_cast<std::size_t>(sound)));
    if (loop)
        loops[voice] = {started.back(), volume};
    return voice;
}

void RecordingAudio::setVolume(VoiceId voice, double volume) {
    // Without this test, the [] would bring a stopped loop back as a new entry.
    if (isActive(voice))
        loops[voice].volume = volume;
}

void RecordingAudio::setPaused(VoiceId voice, bool paused) {
    if (isActive(voice))
        loops[voice].paused = paused;
}

// Follows time alone: at 1.5 s it returns LAUNCH + 1500.
std::int64_t VirtualDevice::millisecondsSince1970() const {
    constexpr std::int64_t LAUNCH = 1'700'000'000'000;
    return LAUNCH + std::llround(time * 1000);
}

} // namespace tormalo
