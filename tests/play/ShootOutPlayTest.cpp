/*
 * Plays penalty shoot-outs in a TestGame by tapping the board, and checks the score, the bar and
 * what is left behind. The fixture collects the outcome of each kick in `kicks` from a signal; the
 * bar check runs inside that callback, and the other helpers count goals and wait for progress by
 * the same list. Random taps under fixed seeds drive whole shoot-outs, while scripted pairs of
 * shot and dive give known scores. Further tests pause or abandon a shoot-out at a chosen moment,
 * some then playing an ordinary match in the same game.
 */
#include "base/assets/Assets.h"
#include "framework/display/Images.h"
#include "framework/display/TextField.h"
#include "game/engine/PenaltyShootOutTapBoardSystem.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutCommands.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gui/match/PenaltyShootOutBarView.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"

#include <map>
#include <random>

namespace tormalo {
namespace {

using enum MatchStateEnum;

// The cells serve for both shot and dive: in the scripted tests a dive to the cell of the shot
// saves it, and a dive to another cell lets it in.
constexpr std::array GOAL{OffsetCoord{9, 2}, OffsetCoord{8, 3}, OffsetCoord{9, 4}};

/// A kick takes some seven seconds from the walk-up to the walk back; a long sudden death takes a few dozen.
constexpr double SHOOT_OUT_LIMIT_SECONDS = 600;

/// Short periods, so that a drawn match reaches its shoot-out soon.
constexpr int UNITS_PER_HALF = 6;
constexpr int UNITS_PER_EXTRA_HALF = 2;

// One seed feeds both the game and the generator of the taps. The shortened periods are set here,
// before a test starts its match.
struct ShootOutPlay : testing::Test {
    explicit ShootOutPlay(std::uint64_t seed = 1) : game({.seed = seed}), random(seed) {
        game.skipSplash();
        RulesModel& rules = game.get<RulesModel>();
        rules.unitsPerHalfTime = UNITS_PER_HALF;
        rules.unitsPerExtraTime = UNITS_PER_EXTRA_HALF;
        subscriptions +=
            game.get<ShootDonePenaltyShootOutSignal>().connect([this](const ShootDonePenaltyShootOutVO& kick) {
                // The kick must be stored before the bar is checked, because the check reads the
                // newest kick from the back of the list.
                kicks.push_back(kick);
                expectTheBarToShowTheKick();
            });
    }

    /// Unless the kick has decided the shoot-out early: then the result follows before the bar changes.
    void expectTheBarToShowTheKick() {
        const PenaltyScoreVO& score = game.get<PenaltyShootOutModel>().scoreVO;
        const auto* bar = findBar(game.get<Stage>());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->visible);
        if (score.unCatchable())
            return;
        EXPECT_TRUE(game.shows(fmt::format("{}", score.homeResult())));
        EXPECT_TRUE(game.shows(fmt::format("{}", score.guestResult())));
        const bool isHome = kicks.back().shooterTeamId == match.currentMatchVO.homeTeam.id;
        // Counts the kicks of the side that has just kicked, the newest included, so the first
        // kick of a side gives 1.
        const int taken = static_cast<int>(std::ranges::count_if(
            kicks, [&](const auto& kick) { return kick.shooterTeamId == kicks.back().shooterTeamId; }));
        // The bar's children are found by position, home before guest: 0 and 1 carry the glow, 2
        // and 3 the goals, 4 and 5 the rows of icons. A changed order makes these reference casts
        // throw or compares the wrong side.
        const auto& row = dynamic_cast<const Sprite&>(*bar->children()[isHome ? 4 : 5]).children();
        // The row shows a window of kicks that starts at resultListIndex(). With the index at 0 a
        // side's third kick is in slot 2; with the index at 5 its sixth kick is in slot 0 again. A
        // negative difference would wrap to a huge slot, which the next check stops before the row
        // is read.
        const std::size_t slot = taken - 1 - score.resultListIndex();
        ASSERT_LT(slot, row.size());
        const auto& icon = dynamic_cast<const Image&>(*row[slot]);
        // Compares addresses, so the icon must use the very texture object that Assets hands out,
        // not just an equal picture.
        EXPECT_EQ(&icon.texture(),
                  &Assets::texture(kicks.back().success ? PenaltyShootOutBarView::ICON_PENALTY_BALL
                                                        : PenaltyShootOutBarView::ICON_PENALTY_BALL_MISS))
            << "kick " << kicks.size();
    }

    /// Before the first kick: nothing taken, and the row of the side that kicks first glows.
    void expectAFreshBar() {
        const auto* bar = findBar(game.get<Stage>());
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->visible);
        const MatchVO& played = match.currentMatchVO;
        // Either side may kick first, so the expected glow follows the model's active team and not
        // a fixed side.
        const int firstKicker = game.get<PenaltyShootOutModel>().activeTeam();
        for (const bool home : {true, false}) {
            EXPECT_EQ(dynamic_cast<const TextField&>(*bar->children()[home ? 2 : 3]).text(), "0");
            for (const auto& icon : dynamic_cast<const Sprite&>(*bar->children()[home ? 4 : 5]).children())
                EXPECT_EQ(&dynamic_cast<const Image&>(*icon).texture(),
                          &Assets::texture(PenaltyShootOutBarView::ICON_PENALTY_BALL_EMPTY));
            const bool isFirst = (home ? played.homeTeam.id : played.guestTeam.id) == firstKicker;
            EXPECT_EQ(bar->children()[home ? 0 : 1]->glow > 0, isFirst) << (home ? "home" : "guest");
        }
    }

    // Searches depth first and returns the first bar found, or null when the tree holds none. Only
    // sprites are descended into.
    static const PenaltyShootOutBarView* findBar(const DisplayObject& root) {
        if (const auto* bar = dynamic_cast<const PenaltyShootOutBarView*>(&root))
            return bar;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&root))
            for (const auto& child : sprite->children())
                if (const auto* bar = findBar(*child))
                    return bar;
        return nullptr;
    }

    template <class State>
    bool isIn() {
        // With no current state the answer is false for whatever state is asked about, so waiting
        // loops can ask at any time.
        const APenaltyShootOutState* state = game.get<PenaltyShootOutStateModel>().currentState();
        return state && state->isA(typeid(State));
    }

    // The end is read from the match and not from the shoot-out's states, so it turns true only
    // once the result has been passed on to the match.
    bool isShootOutOver() { return match.isInState(GAME_OVER); }

    /// Runs until the shoot-out is over, tapping goal cells at random moments, twice in a row at times.
    void playShootOut() {
        // Each time the condition is asked there is a 1 in 41 chance of a burst of zero, one or
        // two taps. The taps are not matched to the states, so they can also fall where no choice
        // is open, and the shoot-out must still reach its end.
        std::uniform_int_distribution<int> frames(0, 40);
        std::uniform_int_distribution<int> taps(0, 2);
        std::uniform_int_distribution<std::size_t> cells(0, GOAL.size() - 1);
        const bool ended = game.stepUntil(
            [&] {
                if (frames(random) == 0)
                    for (int tap = taps(random); tap > 0; --tap)
                        game.tap(cellOnScreen(game, GOAL[cells(random)]));
                return isShootOutOver();
            },
            SHOOT_OUT_LIMIT_SECONDS);
        ASSERT_TRUE(ended) << "the shoot-out is still under way after " << kicks.size() << " kicks";
        // The bar is hidden and not removed, so the search still has to find it after the end.
        EXPECT_FALSE(findBar(game.get<Stage>())->visible) << "the bar goes with the final whistle";
    }

    /// As the two sides would choose, by taps in the two choice states. Runs until the ball has arrived.
    void kick(OffsetCoord shot, OffsetCoord dive) {
        // Being in the choice state is not enough: the selection can still be locked there, so the
        // tap waits for both.
        ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectShooterPenaltyShootOutState>() && !locked(); }, 30));
        // The count is taken before the taps, so that the last wait ends with this kick and not
        // with an earlier one.
        const std::size_t kicked = kicks.size();
        game.tap(cellOnScreen(game, shot));
        ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectKeeperPenaltyShootOutState>() && !locked(); }, 30));
        game.tap(cellOnScreen(game, dive));
        ASSERT_TRUE(game.stepUntil([&] { return kicks.size() > kicked; }, 30));
    }

    bool locked() { return game.get<UserInteractionModel>().playerSelectionLocked; }

    /// The goals that the kicks add to each side, and what the shoot-out's own score says.
    void expectScoreOfKicks(int homeGoalsBefore, int guestGoalsBefore) {
        const MatchVO& played = match.currentMatchVO;
        int home = 0;
        int guest = 0;
        // The conditional picks the counter to add to, and a successful kick adds 1, a missed one
        // 0. After a 2:2 draw, kicks of 4:3 must give 4:3 in the shoot-out's score and 6:5 in the
        // match's.
        for (const ShootDonePenaltyShootOutVO& done : kicks)
            (done.shooterTeamId == played.homeTeam.id ? home : guest) += done.success;
        const PenaltyScoreVO& score = game.get<PenaltyShootOutModel>().scoreVO;
        EXPECT_EQ(score.homeResult(), home);
        EXPECT_EQ(score.guestResult(), guest);
        EXPECT_EQ(played.scoreVO.home, homeGoalsBefore + home);
        EXPECT_EQ(played.scoreVO.guest, guestGoalsBefore + guest);
        // A shoot-out may end in either of two ways, by a valid result or by a lead that cannot be
        // caught, but not level.
        EXPECT_TRUE(score.shootResultValid() || score.unCatchable());
        EXPECT_NE(played.scoreVO.home, played.scoreVO.guest);
    }

    /// From the result screen, as its button would.
    void leaveForHome() {
        ASSERT_TRUE(game.stepUntil([&] { return game.screen() == "MATCH_RESULT"; }, 10));
        // The signal is sent directly, without pressing the button, and the second that follows
        // gives the game time to change screens.
        game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::REGULAR});
        game.step(1);
        ASSERT_EQ(game.screen(), "HOME");
    }

    /// As the pause menu's exit would.
    void abandon() {
        // Unlike leaveForHome() this waits for no screen first, so it can cut in at whatever point
        // the match has reached.
        game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});
        game.step(1);
        ASSERT_EQ(game.screen(), "HOME");
    }

    /// Plays a few moves of an ordinary match between two humans, which the shoot-out must have left alone.
    void expectAnOrdinaryMatch() {
        game.startMatch(MatchType::TYPE_TWO_PLAYER, 3, 4);
        Engine& engine = game.get<Engine>();
        const PlayerEntityModel& players = game.get<PlayerEntityModel>();
        for (int move = 0; move < 4; ++move) {
            awaitPlayersTurn(game);
            // Both board systems answer taps, so the shoot-out's own must be gone and the ordinary
            // one back. This is asked again before each move.
            EXPECT_EQ(engine.findSystem<PenaltyShootOutTapBoardSystem>(), nullptr);
            EXPECT_NE(engine.findSystem<TapBoardSystem>(), nullptr);
            const PlayerList selectable = players.getSelectablePlayers();
            ASSERT_FALSE(selectable.empty());
            const PlayerNode* walker = nullptr;
            // Takes the last selectable player without the ball, so that the move is a plain walk.
            for (const PlayerNode* player : selectable)
                if (!player->holdsBall())
                    walker = player;
            ASSERT_NE(walker, nullptr);
            game.tap(cellOnScreen(game, Transformations::defaultHex().fromCubePos(walker->cell())));
            // The first tap must have given the player his possible fields; the second tap then
            // picks the last of them as the target.
            const auto* moves = walker->entity.find<PossibleMovePositionsComponent>();
            ASSERT_TRUE(moves && !moves->fields.empty()) << "the tap selects the player";
            // Read before the second tap, since sending the player off is what costs one unit of
            // time.
            const int timeCount = match.timeCount();
            game.tap(cellOnScreen(game, Transformations::defaultHex().fromCubePos(moves->fields.back())));
            EXPECT_TRUE(walker->entity.has<PathComponent>()) << "the tap sends him off";
            EXPECT_EQ(match.timeCount(), timeCount + 1);
        }
        // Four moves cost four units, fewer than the six of a half, so the match must still be in
        // its first half.
        EXPECT_TRUE(match.isInState(REGULAR_FIRST));
        abandon();
    }

    // The order of the members matters: `match` is a reference fetched from `game`, which
    // therefore has to come first. Destruction runs backwards, so the subscriptions go before the
    // list that their callback writes to and before the game.
    TestGame game;
    std::mt19937_64 random;
    MatchModel& match = game.get<MatchModel>();
    std::vector<ShootDonePenaltyShootOutVO> kicks;
    Subscriptions subscriptions;
};

// Hands the test's parameter to the fixture, so each seed gives a game and a series of taps of its
// own.
struct SeededShootOutPlay : ShootOutPlay, testing::WithParamInterface<std::uint64_t> {
    SeededShootOutPlay() : ShootOutPlay(GetParam()) {}
};

// There is no match before these kicks, so the goals are counted from 0:0. The ordinary match
// afterwards runs in the same game object.
TEST_P(SeededShootOutPlay, PenaltiesAgainstTheComputerPlayToTheResult) {
    game.startMatch(MatchType::TYPE_ONE_PLAYER_PENALTY, 1, 2);
    playShootOut();
    expectScoreOfKicks(0, 0);
    leaveForHome();
    expectAnOrdinaryMatch();
}

TEST_P(SeededShootOutPlay, PenaltiesOfTwoPlayersPlayToTheResult) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 5, 6);
    // Checked straight after the start, before any time has passed in which a tap or a kick could
    // change the bar.
    expectAFreshBar();
    playShootOut();
    expectScoreOfKicks(0, 0);
    leaveForHome();
}

TEST_P(SeededShootOutPlay, ADrawnMatchEndsInAShootOut) {
    // The computer plays itself, and whoever scores is caught up at once, so the match ends level.
    subscriptions += game.get<ScoreChangedSignal>().connect([this](const ScoreVO&) {
        // A goal that makes it 1:0 is turned into 1:1 at once. The handler stays connected during
        // the shoot-out, so the last score check also relies on kicks not sending this signal, as
        // levelled kicks would leave no winner.
        ScoreVO& score = match.currentMatchVO.scoreVO;
        score.home = score.guest = std::max(score.home, score.guest);
    });
    game.startMatch(MatchType::TYPE_AI_VS_AI, 7, 8);
    ASSERT_TRUE(game.stepUntil([&] { return match.isInState(PENALTY_SHOOT_OUT); }, SHOOT_OUT_LIMIT_SECONDS));
    // A copy, because the match's own score goes on counting the goals of the shoot-out.
    const ScoreVO level = match.currentMatchVO.scoreVO;
    EXPECT_TRUE(level.onPenalties);
    expectAFreshBar();
    playShootOut();
    expectScoreOfKicks(level.home, level.guest);
    leaveForHome();
    expectAnOrdinaryMatch();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededShootOutPlay, testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(ShootOutPlay, IsDecidedEarlyWhenOneSideCannotCatchUp) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
    // Has to be read before the first kick, while the active team is still the side that begins.
    const int firstKicker = game.get<PenaltyShootOutModel>().activeTeam();
    int showings = 0;
    subscriptions += game.get<PenaltyScoreChangedSignal>().connect([&](const PenaltyScoreVO&) { ++showings; });
    // The first side scores, the other is saved: 3:0 after three kicks each.
    for (int pair = 0; pair < 3; ++pair) {
        // After five kicks it is 3:0 with three kicks left to the second side, which could still
        // draw level. The sixth is saved and leaves it two, so 3 is out of reach.
        kick(GOAL[0], GOAL[1]);
        kick(GOAL[2], GOAL[2]);
    }
    EXPECT_FALSE(isShootOutOver()) << "the result comes a second after the ball";
    // Taken after the sixth kick has arrived but before the result, so a showing that came with
    // the result would be noticed.
    const int showingsAtTheEnd = showings;
    game.step(1.1);
    EXPECT_TRUE(isShootOutOver());
    EXPECT_EQ(showings, showingsAtTheEnd) << "the bar never shows the deciding kick";
    EXPECT_EQ(kicks.size(), 6U);
    const MatchVO& played = match.currentMatchVO;
    // The side that began has the three goals, whether it is home or guest.
    EXPECT_EQ(firstKicker == played.homeTeam.id ? played.scoreVO.home : played.scoreVO.guest, 3);
    expectScoreOfKicks(0, 0);
    leaveForHome();
}

TEST_F(ShootOutPlay, GoesOnInPairsAfterFiveLevelKicksEach) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
    // Every shot goes to another cell than the dive, so ten kicks make it 5:5 and neither side has
    // won.
    for (int kickNumber = 0; kickNumber < 10; ++kickNumber)
        kick(GOAL[1], GOAL[0]);
    EXPECT_FALSE(isShootOutOver());
    // The first side is saved and the second scores: the pair decides.
    kick(GOAL[1], GOAL[1]);
    EXPECT_FALSE(isShootOutOver()) << "the second side still kicks";
    kick(GOAL[2], GOAL[0]);
    ASSERT_TRUE(game.stepUntil([&] { return isShootOutOver(); }, 2.1));
    EXPECT_EQ(kicks.size(), 12U);
    expectScoreOfKicks(0, 0);
    // Five full pairs lie behind the deciding one, so the window of the bar now starts at the
    // sixth kick of each side.
    EXPECT_EQ(game.get<PenaltyShootOutModel>().scoreVO.resultListIndex(), 5);
    leaveForHome();
}

TEST_F(ShootOutPlay, StandsStillWhilePaused) {
    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
    Engine& engine = game.get<Engine>();
    // Early enough that the pair has not set off yet. Five paused seconds must then not start the
    // walk.
    game.step(0.3);
    game.get<PauseGameSignal>().dispatch();
    game.step(5);
    EXPECT_TRUE(isIn<MoveNextFormationPenaltyShootOutState>());
    EXPECT_TRUE(engine.nodes<PlayerWithPathNode>().empty()) << "the pair waits";
    game.get<ResumeGameSignal>().dispatch();

    ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectShooterPenaltyShootOutState>() && !locked(); }, 30));
    game.tap(cellOnScreen(game, GOAL[0]));
    ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectKeeperPenaltyShootOutState>() && !locked(); }, 30));
    game.tap(cellOnScreen(game, GOAL[1]));
    // Paused right after the keeper's choice, so the ball is under way and must not arrive in the
    // five seconds that follow.
    game.get<PauseGameSignal>().dispatch();
    game.step(5);
    EXPECT_TRUE(kicks.empty()) << "the ball hangs in the air";
    game.get<ResumeGameSignal>().dispatch();
    ASSERT_TRUE(game.stepUntil([&] { return !kicks.empty(); }, 5));
    game.get<PauseGameSignal>().dispatch();
    game.step(5);
    // The state outlasts the arrival of the ball for a while; a pause must hold that delay too.
    EXPECT_TRUE(isIn<ShootPenaltyShootOutState>()) << "the walk back waits";
    game.get<ResumeGameSignal>().dispatch();
    EXPECT_TRUE(game.stepUntil([&] { return isIn<MoveNextFormationPenaltyShootOutState>(); }, 3));
}

/// Each state that a shoot-out can be left in, by the pause menu's exit, and what it may have waiting then.
enum class Moment { BEFORE_WALK_UP, WALK_UP, KICKER_CHOOSES, KEEPER_CHOOSES, BALL_IN_FLIGHT, BALL_ARRIVED, WALK_BACK };

struct AbandonedShootOut : ShootOutPlay, testing::WithParamInterface<Moment> {};

TEST_P(AbandonedShootOut, LeavesTheNextMatchAlone) {
    using enum Moment;
    const Moment moment = GetParam();
    Engine& engine = game.get<Engine>();
    const auto isWalking = [&] { return !engine.nodes<PlayerWithPathNode>().empty(); };
    // The walk-up and the walk back share a state, so the first two moments are told apart by
    // whether anyone has a path, and the last by a kick already taken. A moment without an entry
    // makes at() throw.
    const std::map<Moment, std::function<bool()>> isReached{
        {BEFORE_WALK_UP, [&] { return isIn<MoveNextFormationPenaltyShootOutState>() && !isWalking(); }},
        {WALK_UP, [&] { return isIn<MoveNextFormationPenaltyShootOutState>() && isWalking(); }},
        {KICKER_CHOOSES, [&] { return isIn<SelectShooterPenaltyShootOutState>(); }},
        {KEEPER_CHOOSES, [&] { return isIn<SelectKeeperPenaltyShootOutState>(); }},
        {BALL_IN_FLIGHT, [&] { return isIn<ShootPenaltyShootOutState>(); }},
        {BALL_ARRIVED, [&] { return !kicks.empty(); }},
        {WALK_BACK, [&] { return isIn<MoveNextFormationPenaltyShootOutState>() && !kicks.empty(); }},
    };
    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
    // Moments are declared in the order of play, so >= means "this far or further". KEEPER_CHOOSES
    // needs only the kicker's tap, while BALL_IN_FLIGHT and those after it need the keeper's as
    // well.
    if (moment >= KEEPER_CHOOSES) {
        ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectShooterPenaltyShootOutState>() && !locked(); }, 30));
        game.tap(cellOnScreen(game, GOAL[0]));
    }
    if (moment >= BALL_IN_FLIGHT) {
        ASSERT_TRUE(game.stepUntil([&] { return isIn<SelectKeeperPenaltyShootOutState>() && !locked(); }, 30));
        game.tap(cellOnScreen(game, GOAL[1]));
    }
    ASSERT_TRUE(game.stepUntil(isReached.at(moment), 30));
    abandon();
    // Anything the abandoned shoot-out still had waiting would now strike during these moves.
    expectAnOrdinaryMatch();
}

// The enumerator's value is the index, so the names must stay in the order of Moment and be as
// many.
std::string_view nameOf(Moment moment) {
    constexpr std::array NAMES{"BeforeTheWalkUp",   "DuringTheWalkUp", "WhileTheKickerChooses", "WhileTheKeeperChooses",
                               "WhileTheBallFlies", "AfterTheBall",    "DuringTheWalkBack"};
    return NAMES[static_cast<std::size_t>(moment)];
}

// NOLINTNEXTLINE(readability-identifier-naming): GoogleTest looks for this name.
void PrintTo(Moment moment, std::ostream* out) {
    *out << nameOf(moment);
}

// GoogleTest builds the test's name from this, which allows only letters, digits and underscores
// and no name twice.
std::string nameOfMoment(const testing::TestParamInfo<Moment>& moment) {
    return std::string(nameOf(moment.param));
}

// A new moment needs an entry here, in the map of conditions and in the list of names.
INSTANTIATE_TEST_SUITE_P(States, AbandonedShootOut,
                         testing::Values(Moment::BEFORE_WALK_UP, Moment::WALK_UP, Moment::KICKER_CHOOSES,
                                         Moment::KEEPER_CHOOSES, Moment::BALL_IN_FLIGHT, Moment::BALL_ARRIVED,
                                         Moment::WALK_BACK),
                         nameOfMoment);

} // namespace
} // namespace tormalo
