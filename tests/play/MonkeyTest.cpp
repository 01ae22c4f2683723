/// A careless user who touches and scrolls anything, anywhere, in any order, and a game that holds up under it.
/// TORMALO_MONKEY_SEED and TORMALO_MONKEY_INPUTS replay a failure or make a long run; a failure names both.

#include "base/application/ApplicationSignals.h"
#include "base/engine/GameContainer.h"
#include "base/layer/LayerModel.h"
#include "framework/entities/Engine.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/RulesWatch.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>

namespace tormalo {
namespace {

/// A few seconds under the sanitizers. The run goes on until the monkey has seen every screen, up to a limit that a
/// fault in the way to one of them reaches.
constexpr long BRIEF_INPUTS = 1000;
constexpr long MOST_INPUTS_TO_SEE_ALL = 20000;

constexpr int UNITS_PER_HALF = 3;
constexpr int UNITS_PER_EXTRA_HALF = 2;

/// The splash, a banner, the computer's turn and a walk back together leave a user nothing to do for far less.
constexpr double IDLE_LIMIT_SECONDS = 30;

/// What a crash prints before the usual report, so that it can be run again.
std::array<char, 128> crashNote{};

/// Formatted whole and copied, since clang names fmt's writer into a buffer otherwise than the g++ that built Debian's
/// library of it.
void noteReplay(std::uint64_t seed, long inputs) {
    const std::string note =
        fmt::format("\nThe monkey crashed: TORMALO_MONKEY_SEED={} TORMALO_MONKEY_INPUTS={}\n", seed, inputs);
    crashNote.fill('\0');
    std::copy_n(note.begin(), std::min(note.size(), crashNote.size() - 1), crashNote.begin());
}

/// Writes the note, and hands the signal on to whoever handled it before: the sanitizers, or the default.
class CrashNotes {
public:
    CrashNotes() {
        for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = onCrash;
            sigaction(SIGNALS[i], &action, &before_[i]);
        }
    }
    ~CrashNotes() {
        for (std::size_t i = 0; i < SIGNALS.size(); ++i)
            sigaction(SIGNALS[i], &before_[i], nullptr);
    }

private:
    static constexpr std::array SIGNALS{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
    static inline std::array<struct sigaction, SIGNALS.size()> before_{};

    static void onCrash(int signal) {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, crashNote.data(), std::strlen(crashNote.data()));
        for (std::size_t i = 0; i < SIGNALS.size(); ++i)
            if (SIGNALS[i] == signal)
                sigaction(signal, &before_[i], nullptr);
        raise(signal);
    }
};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

const MenuScreenContainerView* screenContainer(GameHarness& game) {
    for (const auto& view : game.get<LayerModel>().getLayer(LayerConstants::SCREENS).children())
        if (const auto* container = dynamic_cast<const MenuScreenContainerView*>(view.get()))
            return container;
    return nullptr;
}

class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) { watchMatches(); }

    /// One input, of any kind, and then some time for the game to answer it.
    void act() {
        // A user who is playing mostly plays, so that matches get to their end.
        const double kind = share() < 0.9 && isBoardWaiting() ? 0.5 : share();
        if (kind < 0.45)
            pressAnyButton();
        else if (kind < 0.65)
            tapBoard();
        else if (kind < 0.77)
            game_.tap(anyPoint());
        else if (kind < 0.85)
            game_.drag(anyPoint(), anyPoint());
        else if (kind < 0.93)
            doubleTap(anyPoint());
        else if (kind < 0.96)
            game_.game().wheel(anyPoint(), (share() - 0.5) * 20);
        else if (kind < 0.997)
            goAway();
        else
            restart();
        const double wait = share() < 0.9 ? share() * 0.6 : share() * 4;
        game_.stepUntil(
            [&, end = game_.device().time + wait] {
                rules_->checkFrame();
                return game_.device().time >= end;
            },
            wait + 1);
        check();
    }

    const std::set<std::string, std::less<>>& screensSeen() const { return screensSeen_; }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    double share() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    template <class T>
    const T& pick(const std::vector<T>& among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random_)];
    }

    int pickBelow(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    Point anyPoint() {
        const Rect screen = game_.get<Stage>().localBounds();
        return {std::floor(screen.x + screen.width * share()), std::floor(screen.y + screen.height * share())};
    }

    void pressAnyButton() {
        const auto buttons = game_.buttons();
        game_.tap(buttons.empty() ? anyPoint() : pick(buttons).position);
    }

    /// A cell of the match's board, mostly one where a tap means something, or a game of the saga map.
    void tapBoard() {
        if (const Entity* map = game_.get<Engine>().getEntityByName(EntityNameConstants::MAP)) {
            const CellRect pitch = map->get<IIntGridComponent>().gridRect();
            const auto cell = share() < 0.8 ? meaningfulCell(game_, random_) : std::nullopt;
            game_.tap(cellOnScreen(game_, cell.value_or(OffsetCoord{pitch.col + pickBelow(pitch.width),
                                                                    pitch.row + pickBelow(pitch.height)})));
            return;
        }
        if (const HistoryModeEventVO* event = game_.get<HistoryModeModel>().currentSagaMap) {
            const SagamapVO& map = game_.get<SagamapModel>().getSagamap(*event);
            const Point corner = Transformations::defaultHex().gridToPixel(pick(map.nodes).position);
            game_.tap(game_.get<GameContainer>().localToGlobal(
                corner + Point{TileMapConstants::SAGA_MAP_TILE_SIZE_X, TileMapConstants::SAGA_MAP_TILE_SIZE_Y} / 2.0));
        }
    }

    bool isBoardWaiting() {
        const MatchModel& match = game_.get<MatchModel>();
        const UserInteractionModel& interaction = game_.get<UserInteractionModel>();
        return game_.screen() == "MATCH" && game_.popups().empty() && !game_.get<ApplicationModel>().isPause &&
               match.activeTeam() && !match.isAiTurn() && !match.isActionRunning && !interaction.isCutscene();
    }

    void doubleTap(Point position) {
        game_.tap(position);
        game_.step(share() * 0.2);
        game_.tap(position);
    }

    void goAway() {
        game_.game().setActive(false);
        game_.step(share() * 3);
        game_.game().setActive(true);
    }

    void restart() {
        rules_.reset();
        game_.restart();
        watchMatches();
    }

    /// A launch starts the device's clock again.
    void watchMatches() {
        rules_.emplace(game_);
        rulesShortened_ = false;
        lastBusy_ = 0;
    }

    /// Short periods, so that the monkey sees matches end. The rules are read behind the splash.
    void shortenRules() {
        RulesModel& rules = game_.get<RulesModel>();
        rules.unitsPerHalfTime = UNITS_PER_HALF;
        rules.unitsPerExtraTime = UNITS_PER_EXTRA_HALF;
        rulesShortened_ = true;
    }

    /// What must hold after every input.
    void check() {
        for (const std::string& breach : rules_->breaches())
            fail(breach);
        for (std::string& problem : game_.takeProblems())
            fail("problem: " + problem);

        const std::string_view screen = game_.screen();
        if (hasSomethingToDo())
            lastBusy_ = game_.device().time;
        else if (game_.device().time - lastBusy_ > IDLE_LIMIT_SECONDS)
            fail(fmt::format("nothing to tap on {} for {} s", screen.empty() ? "the splash" : screen,
                             IDLE_LIMIT_SECONDS));
        if (screen.empty())
            return;
        screensSeen_.emplace(screen);
        if (!rulesShortened_)
            shortenRules();
        const int stars = game_.get<StarsModel>().getTotalStars();
        if (stars < stars_)
            fail(fmt::format("the stars fell from {} to {}", stars_, stars));
        stars_ = std::max(stars_, stars);
    }

    /// Something to tap, or a match that the computer is playing or that shows an action, a banner or a walk back.
    bool hasSomethingToDo() {
        const MatchModel& match = game_.get<MatchModel>();
        const UserInteractionModel& interaction = game_.get<UserInteractionModel>();
        const bool isRunning = match.isActionRunning || match.isAiTurn() || interaction.isCutscene();
        return !game_.buttons().empty() || (game_.screen() == "MATCH" && isRunning);
    }

    void fail(std::string what) {
        if (failures_.size() < 5)
            failures_.push_back(fmt::format("{:.2f} s: {}", game_.device().time, std::move(what)));
        lastBusy_ = game_.device().time;
    }

    TestGame& game_;
    std::mt19937_64 random_;
    std::optional<RulesWatch> rules_;
    std::set<std::string, std::less<>> screensSeen_;
    std::vector<std::string> failures_;
    bool rulesShortened_ = false;
    int stars_ = 0;
    double lastBusy_ = 0;
};

TEST(Monkey, TouchesEverythingEverywhereAndTheGameHoldsUp) {
    const std::uint64_t seed = fromEnvironment("TORMALO_MONKEY_SEED", 4);
    const auto inputs = static_cast<long>(fromEnvironment("TORMALO_MONKEY_INPUTS", BRIEF_INPUTS));
    TestGame game{{.seed = seed, .offerTutorial = true}};
    game.skipSplash();
    Monkey monkey(game, seed);
    std::vector<std::string_view> screens;
    for (const ScreenConstants id : allOf<ScreenConstants>())
        if (screenContainer(game)->hasScreen(id))
            screens.push_back(nameOf(id));
    const auto unseenScreens = [&] {
        std::vector<std::string_view> unseen;
        std::ranges::copy_if(screens, std::back_inserter(unseen),
                             [&](std::string_view screen) { return !monkey.screensSeen().contains(screen); });
        return unseen;
    };

    const CrashNotes crashNotes;
    long done = 0;
    try {
        while ((done < inputs || (done < MOST_INPUTS_TO_SEE_ALL && !unseenScreens().empty())) &&
               monkey.failures().empty()) {
            noteReplay(seed, ++done);
            monkey.act();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    const std::string replay = fmt::format("TORMALO_MONKEY_SEED={} TORMALO_MONKEY_INPUTS={}", seed, done);
    EXPECT_THAT(monkey.failures(), testing::IsEmpty()) << replay;
    EXPECT_THAT(unseenScreens(), testing::IsEmpty()) << "never reached; " << replay;
}

} // namespace
} // namespace tormalo
