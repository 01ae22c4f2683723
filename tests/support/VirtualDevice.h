#pragma once
/// A device with no window and no sound card, whose time passes only when it is told to.

#include "platform/Device.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/OffscreenRenderer.h"

#include <map>

namespace tormalo {

/// Writes down what is played. A loop sounds until it is stopped, anything else is over at once.
class RecordingAudio : public Audio {
public:
    struct Loop {
        std::string name;
        double volume;
        bool paused = false;
    };

    std::vector<std::string> started;
    std::map<VoiceId, Loop> loops;

    /// True when that loop could be heard now.
    bool isAudible(std::string_view name) const;

    SoundId load(const std::string& file, bool streamed) override;
    VoiceId play(SoundId sound, double volume, bool loop) override;
    void setVolume(VoiceId voice, double volume) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override { loops.erase(voice); }
    bool isActive(VoiceId voice) const override { return loops.contains(voice); }

private:
    std::vector<std::string> names_;
    std::uint32_t voiceCount_ = 0;
};

class VirtualDevice : public Device {
public:
    explicit VirtualDevice(DeviceFacts facts) : renderer(facts.screenSize), facts_(std::move(facts)) {}

    OffscreenRenderer renderer;
    RecordingAudio recorder;
    /// Real requests: the tests' servers listen on the loopback.
    CurlHttp network;
    double time = 0;
    std::vector<std::string> links;
    std::optional<std::string> failure;

    const DeviceFacts& facts() const override { return facts_; }
    Graphics& graphics() override { return renderer.graphics(); }
    Audio& audio() override { return recorder; }
    Http& http() override { return network; }
    double secondsSinceLaunch() const override { return time; }
    std::int64_t millisecondsSince1970() const override;
    void openLink(const std::string& address) override { links.push_back(address); }
    void fail(const std::string& reason) override { failure = reason; }

private:
    DeviceFacts facts_;
};

} // namespace tormalo
