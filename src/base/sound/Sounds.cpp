/*
 * Plays sounds by id through two groups, a streamed one for music and one for effects. Each group
 * maps ids to loaded sounds and lists its playbacks, so that stopping, pausing and muting can
 * reach their voices. Playing an id needs an earlier addSound, and the functions in Sounds act on
 * both groups or pick one.
 */
#include "base/sound/Sounds.h"

#include "base/application/App.h"
#include "platform/Log.h"

namespace tormalo {
namespace {

struct Groups {
    SoundGroup music{App::device().audio(), true};
    SoundGroup sfx{App::device().audio(), false};
};

} // namespace

void SoundGroup::addSound(std::string_view id, const std::string& file) {
    sounds_[std::string(id)] = audio_.load(file, streamed_);
}

void SoundGroup::playFx(std::string_view id, double volume) {
    start(id, volume, false);
}

void SoundGroup::playLoop(std::string_view id, double volume) {
    // Stopping leaves the old entry in the list; start drops it once its voice is no longer
    // active.
    stop(id);
    start(id, volume, true);
}

bool SoundGroup::isPlaying(std::string_view id) const {
    return std::ranges::any_of(playbacks_, [&](const Playback& playback) {
        // A voice that has run out stays listed until the next start, so the audio has to be asked
        // as well.
        return playback.id == id && !playback.paused && audio_.isActive(playback.voice);
    });
}

void SoundGroup::stop(std::string_view id) {
    for (const Playback& playback : playbacks_)
        if (playback.id == id)
            audio_.stop(playback.voice);
}

void SoundGroup::stopAll() {
    for (const Playback& playback : playbacks_)
        audio_.stop(playback.voice);
}

void SoundGroup::setPaused(bool paused) {
    for (Playback& playback : playbacks_) {
        // The flag belongs to the playback, not to the group, so one added later begins unpaused.
        playback.paused = paused;
        audio_.setPaused(playback.voice, paused);
    }
}

void SoundGroup::setMuted(bool muted) {
    muted_ = muted;
    // Each playback remembers its wished volume: one started at 0.5 in a muted group sounds at 0,
    // and unmuting raises it to 0.5.
    for (const Playback& playback : playbacks_)
        audio_.setVolume(playback.voice, muted ? 0 : playback.volume);
}

void SoundGroup::start(std::string_view id, double volume, bool loop) {
    const auto sound = sounds_.find(id);
    if (sound == sounds_.end()) {
        logWarning("There is no sound \"{}\"", id);
        return;
    }
    // Finished playbacks are cleared out here, which keeps the list from growing with each effect
    // played.
    std::erase_if(playbacks_, [&](const Playback& playback) { return !audio_.isActive(playback.voice); });
    // The id is taken from the map's key, not from the argument, because the playback holds a view
    // that can outlive the caller's string.
    playbacks_.push_back({sound->first, audio_.play(sound->second, muted_ ? 0 : volume, loop), volume});
}

SoundGroup& Sounds::music() {
    return Runtime::state<Groups>().music;
}

SoundGroup& Sounds::sfx() {
    return Runtime::state<Groups>().sfx;
}

void Sounds::stopAll() {
    music().stopAll();
    sfx().stopAll();
}

void Sounds::pauseAll() {
    music().setPaused(true);
    sfx().setPaused(true);
}

void Sounds::resumeAll() {
    music().setPaused(false);
    sfx().setPaused(false);
}

void Sounds::playButtonSound() {
    // An empty setting means no click, and skipping it avoids a warning at each press.
    if (const std::string& click = App::config().buttonSound; !click.empty())
        sfx().playFx(click);
}

} // namespace tormalo
