#pragma once
/// Runs the real game on a virtual device, and plays it as a user would. Tests, the driver and the benchmarks share it.

#include "base/tracking/TrackingSignals.h"
#include "game/application/TormaloMain.h"
#include "game/gui/controller/MatchEntrySignals.h"
#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

#include <chrono>

namespace tormalo {

/// The assets that were baked beside the running program.
std::string bakedAssetFolder();

struct HarnessOptions {
    glm::ivec2 screenSize{960, 640};
    std::string language = "en_US";
    std::uint64_t seed = 1;
    std::string dataFolder; ///< Empty for a temporary one, which lasts as long as the harness.
    std::string assetFolder = bakedAssetFolder();
    Settings settings;
    /// Whether the game may open with its tutorial, as it does on a new installation. Otherwise the start-up finds the
    /// tutorial played.
    bool offerTutorial = false;
    /// While a request is on its way, time runs no faster than the real clock, so that the network's own time limits
    /// hold; but not for the answers that a stand-in server holds back on the game's clock. Told the time before each
    /// frame, this gives their number.
    std::function<std::size_t(double seconds)> heldAnswers;
};

/// A named control, and a point at which a touch would reach it.
struct ReachableButton {
    std::string name;
    Point position;
};

/// The game starts at time 0, on the splash. Whatever cannot be done as asked throws and changes nothing.
class GameHarness {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit GameHarness(HarnessOptions options = {});

    /// Ends the game and launches it again on the same saves.
    void restart();

    /// Any model, service or signal of the game.
    template <class T>
    T& get() {
        return game_->injector().get<T>();
    }

    Main& game() { return *game_; }
    VirtualDevice& device() { return *device_; }

    /// Runs frames without drawing them.
    void step(double seconds);

    /// Runs frames until the condition holds, and says whether it did in time.
    bool stepUntil(const std::function<bool()>& condition, double limitSeconds);

    /// Runs until the splash has gone and the first screen has come to rest.
    void skipSplash();

    void tap(Point position);
    void drag(Point from, Point to);
    void press(std::string_view name);

    /// The window takes this size, as a resize event; the next shot has it too.
    void resize(glm::ivec2 screenSize);

    /// From the home screen, as the team selection would, with the teams' default formations.
    void startMatch(MatchType type, int homeTeamId, int guestTeamId);

    /// Draws a frame with the real renderer into a PNG, and returns its number of draw calls.
    std::size_t shot(const std::string& file);

    /// The id of the navigator's screen; empty during the splash.
    std::string_view screen();

    /// The class names of the open popups, bottom first.
    std::vector<std::string> popups();

    std::vector<ReachableButton> buttons();
    bool canPress(std::string_view name);

    /// Every text that is on the screen, back to front.
    std::vector<std::string> texts();
    bool shows(std::string_view text);

    /// The analytics events since the last call.
    std::vector<TrackEventVO> takeEvents() { return std::exchange(events_, {}); }

    /// The warnings and errors since the last call, with those that drawing the present frame brings up.
    std::vector<std::string> takeProblems();

private:
    void launch();
    void frame();

    HarnessOptions options_;
    std::optional<TempFolder> ownDataFolder_;
    ProblemCollector problems_;
    std::vector<TrackEventVO> events_;
    Subscription eventTracked_;
    Subscription tutorialPlayed_;
    std::optional<VirtualDevice> device_;
    std::optional<TormaloMain> game_;
    long frames_ = 0;
    std::chrono::steady_clock::time_point realFrameStart_ = std::chrono::steady_clock::now();
};

} // namespace tormalo
