#include "platform/desktop/MixerAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <utility>

namespace tormalo {
namespace {

/// The rate of the sound files. The mixer keeps to it, since resampling each file would leave a seam in its loop.
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 2048;
constexpr int STEREO = 2;
constexpr int CHANNEL_COUNT = 32;

struct Loaded {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::string fault;
};

Loaded loadFile(const std::string& file, bool streamed) {
    // The mixer's loaders share state.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    Loaded loaded;
    if (streamed)
        loaded.music.reset(Mix_LoadMUS(file.c_str()));
    else
        loaded.chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!loaded.music && !loaded.chunk)
        loaded.fault = file + ": " + Mix_GetError();
    SDL_TLSCleanup(); // SDL frees what it keeps for a thread only when it started that thread itself.
    return loaded;
}

bool openMixer() {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
        logInfo("There is no sound device, so the game is silent: {}", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    return true;
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

struct MixerAudio::Sound {
    std::future<Loaded> loading;
    Loaded loaded;
    std::string heldFile; ///< Of a sound to be decoded whole, until the first sound is played.

    const Loaded& await() {
        if (loading.valid()) {
            loaded = loading.get();
            if (!loaded.fault.empty())
                logError("A sound cannot be loaded: {}", loaded.fault);
        }
        return loaded;
    }
};

MixerAudio::MixerAudio() : isOpen_(openMixer()), channels_(isOpen_ ? CHANNEL_COUNT : 0) {}

MixerAudio::~MixerAudio() {
    // Nothing may be freed while a worker is still loading.
    for (Sound& sound : sounds_)
        sound.await();
    sounds_.clear();
    if (isOpen_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::load(const std::string& file, bool streamed) {
    Sound& sound = sounds_.emplace_back();
    if (!isOpen_)
        return static_cast<SoundId>(sounds_.size() - 1);
    if (!streamed && !hasPlayed_)
        sound.heldFile = file;
    else
        beginLoading(sound, file, streamed);
    return static_cast<SoundId>(sounds_.size() - 1);
}

void MixerAudio::beginLoading(Sound& sound, const std::string& file, bool streamed) {
    ++loadsUnderWay_;
    sound.loading = std::async(std::launch::async, [this, file, streamed] {
        Loaded loaded = loadFile(file, streamed);
        // The decoder's scratch is freed amid the workers' heaps, which the C library keeps for itself; it goes back
        // to the system once the last sound asked for has come, which may be after the game last handed memory back.
        if (--loadsUnderWay_ == 0)
            malloc_trim(0);
        return loaded;
    });
}

VoiceId MixerAudio::play(SoundId sound, double volume, bool loop) {
    if (!std::exchange(hasPlayed_, true))
        for (Sound& held : sounds_)
            if (!held.heldFile.empty())
                beginLoading(held, std::exchange(held.heldFile, {}), false);
    const VoiceId voice{++lastVoice_};
    const Loaded& loaded = sounds_.at(static_cast<std::size_t>(sound)).await();
    const int repeats = loop ? -1 : 0;
    if (loaded.music) {
        Mix_HaltMusic();
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_PlayMusic(loaded.music.get(), repeats);
        stream_ = voice;
        setPaused(voice, false);
    } else if (const int channel = loaded.chunk ? Mix_GroupAvailable(-1) : -1; channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, loaded.chunk.get(), repeats);
        channels_[channel] = voice;
    }
    return voice;
}

void MixerAudio::setVolume(VoiceId voice, double volume) {
    if (isStreaming(voice))
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const auto channel = channelOf(voice))
        Mix_Volume(*channel, mixerVolume(volume));
}

void MixerAudio::setPaused(VoiceId voice, bool paused) {
    if (isStreaming(voice)) {
        isStreamPaused_ = paused;
        applyStreamPause();
    } else if (const auto channel = channelOf(voice)) {
        (paused ? Mix_Pause : Mix_Resume)(*channel);
    }
}

void MixerAudio::stop(VoiceId voice) {
    if (isStreaming(voice))
        Mix_HaltMusic();
    else if (const auto channel = channelOf(voice))
        Mix_HaltChannel(*channel);
}

bool MixerAudio::isActive(VoiceId voice) const {
    return isStreaming(voice) || channelOf(voice);
}

void MixerAudio::setSuspended(bool suspended) {
    if (std::exchange(isSuspended_, suspended) != suspended && stream_)
        applyStreamPause();
}

std::optional<int> MixerAudio::channelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channels_, voice);
    const auto channel = static_cast<int>(found - channels_.begin());
    return found != channels_.end() && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
}

bool MixerAudio::isStreaming(VoiceId voice) const {
    return stream_ == voice && Mix_PlayingMusic();
}

void MixerAudio::applyStreamPause() const {
    (isStreamPaused_ || isSuspended_ ? Mix_PauseMusic : Mix_ResumeMusic)();
}

} // namespace tormalo
