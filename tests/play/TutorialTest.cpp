/*
 * Lets a simulated newcomer play the tutorial match from a new installation and checks what
 * remains afterwards. On each frame the harness calls `act`, which reads the game's models, then
 * taps a text or a cell; `playToResult` watches the time count and the taps to notice when play
 * stands still. Player and game both take their randomness from the seed. The later tests leave
 * the match early, through the pause menu or by a restart, and check whether the tutorial is
 * offered again.
 */
#include "base/layer/LayerModel.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/tutorial/TutorialSignals.h"
#include "support/BackendStandIn.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

#include <random>
#include <set>

namespace tormalo {
namespace {

using namespace testing;
using enum MatchStateEnum;

/// No step of play takes this long, the trainer's texts included, which the player reads at once.
constexpr double STALL_SECONDS = 30;
// In simulated seconds, as is the limit above. It catches a match that keeps moving but does not
// end.
constexpr double MATCH_LIMIT_SECONDS = 1800;
constexpr int FRAMES_BETWEEN_TAPS = 7;

/// A player who is new to the game. He reads the trainer's texts at once and does what the spotlight shows; where it
/// shows nothing, he taps at random, though only where a tap means something, and he likes to shoot at the goal.
class Newcomer {
public:
    Newcomer(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Called on every frame; acts on every few.
    void act() {
        // Done on each frame, before the frames without a tap are left out, so a teaching that is
        // active only briefly is still noted.
        noteTeaching();
        if (++frames_ % FRAMES_BETWEEN_TAPS != 0)
            return;
        // Comes before the checks on play: a text has to be read even while the player's own turn
        // is locked or a cutscene is running.
        if (trainerSpeaks()) {
            game_.press("TAP_SCREEN");
            return;
        }
        const MatchModel& match = game_.get<MatchModel>();
        const UserInteractionModel& interaction = game_.get<UserInteractionModel>();
        if (!isPlaying() || match.isAiTurn() || match.isActionRunning || interaction.playerSelectionLocked ||
            interaction.isCutscene())
            return;
        if (const auto cell = pickCell()) {
            game_.tap(cellOnScreen(game_, Transformations::defaultHex().fromCubePos(*cell)));
            // Counted only when a tap is really made, since `playToResult` takes a new tap as a
            // sign of progress.
            ++taps_;
        }
    }

    bool isPlaying() const {
        const MatchModel& match = game_.get<MatchModel>();
        return match.isInState(REGULAR_FIRST) || match.isInState(REGULAR_SECOND);
    }

    const std::set<std::string>& teachings() const { return teachings_; }
    int taps() const { return taps_; }

private:
    // Children on the layer are not enough; the text must also accept a press at this moment.
    bool trainerSpeaks() {
        return !game_.get<LayerModel>().getLayer(LayerConstants::TUTORIAL).children().empty() &&
               game_.canPress("TAP_SCREEN");
    }

    void noteTeaching() {
        if (const TeachingVO* teaching = game_.get<TutorialModel>().activeTeaching)
            teachings_.insert(teaching->name);
    }

    // Chooses by priority: a cell the tutorial allows, then one for the selected player, then a
    // player to select. Nothing comes back when none of these offers a cell, and `act` then lets
    // its turn pass.
    std::optional<CubePos> pickCell() {
        const UserInteractionModel& interaction = game_.get<UserInteractionModel>();
        // Taking the front relies on the list holding at least one tile whenever it is set.
        if (interaction.allowedTiles)
            return interaction.allowedTiles->front();

        const PlayerEntityModel& players = game_.get<PlayerEntityModel>();
        std::vector<CubePos> cells;
        // In one case out of five the selection is ignored, and he picks among the selectable
        // players instead.
        if (const PlayerNode* selected = players.getSelectedPlayer(); selected && chance(0.8)) {
            // Shots go before moves: a player who can shoot is not moved here.
            if (const auto* shots = selected->entity.find<PossibleShootPositionsComponent>()) {
                cells = shots->fields;
                const MatchModel& match = game_.get<MatchModel>();
                std::vector<CubePos> goal =
                    match.currentMatchVO.footballField->getGoalPosListForSide(selected->team.side);
                // Leaves only the goal cells within reach of this shot. If any remain, he aims at
                // them in 60 percent of cases, which with the 80 percent above makes about 48
                // percent overall; otherwise he picks from all the cells he can shoot at, the
                // goal's included.
                std::erase_if(goal, [shots](CubePos cell) { return !shots->isPointOnList(cell); });
                if (!goal.empty() && chance(0.6))
                    cells = goal;
            } else if (const auto* moves = selected->entity.find<PossibleMovePositionsComponent>())
                cells = moves->fields;
        }
        if (cells.empty())
            for (const PlayerNode* player : players.getSelectablePlayers())
                cells.push_back(player->cell());
        if (cells.empty())
            return std::nullopt;
        // Both bounds are inclusive, hence the minus one. An empty list would make it wrap around,
        // which the return above rules out.
        return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
    }

    // Draws from the same generator as the choice of cells, so adding or dropping a call changes
    // the rest of the game for a given seed.
    bool chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random_) < share; }

    TestGame& game_;
    std::mt19937_64 random_;
    long frames_ = 0;
    int taps_ = 0;
    std::set<std::string> teachings_;
};

struct Tutorial : Test {
    /// A new installation.
    static HarnessOptions firstStart(std::uint64_t seed) { return {.seed = seed, .offerTutorial = true}; }

    static void enterTutorialMatch(TestGame& game) {
        game.skipSplash();
        ASSERT_EQ(game.screen(), "TUTORIAL_INTRODUCTION");
        game.step(1);
        // The introduction takes two taps before the match opens.
        game.press("TAP_SCREEN");
        game.press("TAP_SCREEN");
        ASSERT_EQ(game.screen(), "MATCH");
    }

    /// Follows the newcomer until the result screen has come, without play standing still for long.
    static void playToResult(TestGame& game, Newcomer& newcomer) {
        const MatchModel& match = game.get<MatchModel>();
        double lastChange = 0;
        // No real time count, so the very first frame counts as a change and sets `lastChange` to
        // the present. Otherwise the seconds spent before the match would count towards the stall.
        int lastTime = -1;
        int lastTaps = 0;
        bool stalled = false;
        const bool ended = game.stepUntil(
            [&] {
                newcomer.act();
                if (match.timeCount() != lastTime || newcomer.taps() != lastTaps) {
                    lastTime = match.timeCount();
                    lastTaps = newcomer.taps();
                    lastChange = game.device().time;
                }
                stalled = game.device().time - lastChange > STALL_SECONDS;
                // A stall ends the wait as well and makes `stepUntil` return true. That is why
                // `stalled` is asserted first below.
                return game.screen() == "MATCH_RESULT" || stalled;
            },
            MATCH_LIMIT_SECONDS);
        ASSERT_FALSE(stalled) << "stuck at time count " << match.timeCount() << " in "
                              << nameOf(match.currentMatchVO.matchState.value_or(GAME_OVER));
        ASSERT_TRUE(ended) << "still at time count " << match.timeCount();
    }
};

TEST_F(Tutorial, IsPlayedToItsResultOverManySeedsAndTeachesEverything) {
    // Gathered over all the seeds, as a single match need not bring up each situation.
    std::set<std::string> taught;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestGame game(firstStart(seed));
        enterTutorialMatch(game);
        Newcomer newcomer(game, seed);
        playToResult(game, newcomer);
        // A fatal assertion inside a helper leaves only the helper, so the test has to stop itself
        // here.
        if (HasFatalFailure())
            return;
        EXPECT_EQ(game.get<MatchModel>().timeCount(), 60);
        taught.insert(newcomer.teachings().begin(), newcomer.teachings().end());

        ASSERT_TRUE(game.stepUntil([&] { return game.canPress("NEXT"); }, 10));
        game.press("NEXT");
        game.step(1);
        EXPECT_EQ(game.screen(), "HOME");
        EXPECT_FALSE(game.get<SessionStatsModel>().sessionStatsVO.startTutorial);
        const UserInteractionModel& interaction = game.get<UserInteractionModel>();
        // What the tutorial set for its lessons must not reach the next match: no cutscene, no
        // restricted tiles, and the pass modifier back at its neutral 1.
        EXPECT_FALSE(interaction.isCutscene());
        EXPECT_FALSE(interaction.allowedTiles);
        EXPECT_EQ(game.get<RulesModel>().globalAccuracyPassModifier, 1);

        game.restart();
        game.skipSplash();
        EXPECT_EQ(game.screen(), "HOME");
    }
    EXPECT_THAT(taught,
                IsSupersetOf({"GET_BALL", "GET_BALL_WITH_CLASH", "KEEPER_HAS_BALL", "MOVE_FORWARD", "PASS_BALL_FORWARD",
                              "SHOOT_ON_GOAL", "INTERCEPTION", "MISS_PASS", "SAVED_SHOT"}));
}

TEST_F(Tutorial, AbandonedThroughThePauseMenuItIsOverForGood) {
    BackendStandIn server;
    HarnessOptions options = firstStart(3);
    options.settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
    options.settings.facebook.appId = "4242";
    options.settings.facebook.clientToken = "CLIENT-TOKEN";
    options.settings.facebook.graphUrl = server.url();
    TestGame game(options);
    enterTutorialMatch(game);
    Newcomer newcomer(game, 3);
    ASSERT_TRUE(game.stepUntil(
        [&] {
            // The newcomer keeps playing until the match is under way and the pause button can be
            // pressed, which need not be so at every moment.
            newcomer.act();
            return game.get<MatchModel>().timeCount() >= 4 && game.canPress("BUTTON_PAUSE");
        },
        300));
    game.press("BUTTON_PAUSE");
    game.step(1);
    game.press("BUTTON_EXIT");
    game.step(1);
    ASSERT_THAT(game.popups(), Contains(HasSubstr("YesNo")));
    game.press("YES");
    game.step(1);
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_THAT(game.takeEvents(), Contains(Field(&TrackEventVO::eventID, StartsWith("TUTORIAL_MATCH_ABORT"))));
    EXPECT_FALSE(game.get<UserInteractionModel>().isCutscene());
    EXPECT_EQ(game.get<RulesModel>().globalPassInterceptionModifier, 1);
    // `Matches` turns the matcher into a plain yes or no, so it can be polled while the request is
    // still on its way.
    const auto completionSent = [&] {
        return Matches(Contains(HasSubstr("fb_mobile_tutorial_completion")))(server.events());
    };
    EXPECT_TRUE(game.stepUntil(completionSent, 5)) << "the social network hears of it too";

    game.restart();
    game.skipSplash();
    // Leaving by the menu settles the matter for later runs too, unlike the restart in the next
    // test.
    EXPECT_EQ(game.screen(), "HOME");
}

TEST_F(Tutorial, QuitInItsFirstHalfItIsOfferedAgain) {
    TestGame game(firstStart(4));
    enterTutorialMatch(game);
    Newcomer newcomer(game, 4);
    ASSERT_TRUE(game.stepUntil(
        [&] {
            newcomer.act();
            // A full match counts to 60, so 20 lies within the first half.
            return game.get<MatchModel>().timeCount() >= 20;
        },
        600));
    // Cuts the match off without the menu, so the tutorial has been neither finished nor given up.
    game.restart();
    game.skipSplash();
    EXPECT_EQ(game.screen(), "TUTORIAL_INTRODUCTION");
}

} // namespace
} // namespace tormalo
