/*
 * Drives a whole running game through its signals and checks how a match flows: periods, kicks,
 * clashes, cutscenes, pauses, results and taps on the board. Tests build on a fixture that has
 * already played a two-player match up to the first turn, then shape the state by writing to
 * models, moving players to chosen cells or adding ball components, and dispatch the signal in
 * question. Where the order of events matters, listeners write words into a local list that is
 * compared as a whole, so an extra or misplaced event fails too. Some outcomes are read straight
 * after the dispatch, others after the game clock has been stepped, and that difference is part of
 * what is checked. Two parameterised suites run one test body over a table of kicks and a table of
 * tap sequences.
 */
#include "base/application/AppJugglerCollection.h"
#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineSignals.h"
#include "base/engine/HexCubeHelper.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/message/MessageSignals.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutSignals.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "game/gui/menu/rateMe/RateMeSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "game/tracking/GameTrackingSignals.h"
#include "game/tutorial/TutorialSignals.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"

namespace tormalo {
namespace {

using namespace testing;
using enum MatchStateEnum;

/// A match between two humans, at rest after its kick-off.
struct MatchFlow : GameTest {
    MatchModel& match = game.get<MatchModel>();
    UserInteractionModel& interaction = game.get<UserInteractionModel>();
    // Refers to the model's own match object, not to a copy, so writes through it change the
    // running match, and it shows the next match after a test starts one.
    MatchVO& played = match.currentMatchVO;

    // Runs before each test body, so a test that needs another match type first has to end this
    // match itself.
    MatchFlow() { start(); }

    void start() {
        game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
        awaitPlayersTurn(game);
        // Sounds from the start and the kick-off are dropped, so a test that reads the recorder
        // finds what it caused itself.
        game.device().recorder.started.clear();
    }

    // The length of one half in units of the match's time count. Tests express counts with it, for
    // example u() - 1 for one unit before half-time, and so don't depend on the configured length.
    int u() const { return played.unitsPerHalfTime; }

    // Returns the sounds started since the last call and leaves the recorder's list empty. Each
    // call therefore covers its own stretch of the test, and a call whose result is ignored serves
    // to discard earlier sounds.
    std::vector<std::string> takeSounds() { return std::exchange(game.device().recorder.started, {}); }

    // Asks the engine for players that currently have a path, so it covers both teams and any kind
    // of walk.
    bool isAnyoneWalking() { return !game.get<Engine>().nodes<PlayerWithPathNode>().empty(); }
};

// One row of the time check: the state and rules to set up, and the state expected after a single
// check.
struct TimeCase {
    MatchStateEnum state;
    int unitsPastEnd; ///< Of the period in play; negative for a count within it.
    ScoreVO score;
    // Zero stands for a match without extra time: a draw after the second half then goes straight
    // to the shoot-out or to the end.
    int unitsPerExtraTime;
    bool penaltyShootOut;
    MatchStateEnum next;
};

TEST_F(MatchFlow, TheTimeCheckMovesThePeriodsOnAndMarksTheScore) {
    // A draw at the end of regular time goes to extra time first, even with a shoot-out allowed,
    // and to the shoot-out when extra time has no units. A decided score ends the match, also when
    // the count has run two units past the end. The rows with -1 show that one unit short of the
    // end changes nothing.
    const std::vector<TimeCase> cases{
        {REGULAR_FIRST, -1, {}, 15, true, REGULAR_FIRST},
        {REGULAR_FIRST, 0, {}, 15, true, REGULAR_SECOND},
        {REGULAR_SECOND, 0, {1, 1}, 15, false, EXTRA_FIRST},
        {REGULAR_SECOND, 2, {2, 1}, 15, true, GAME_OVER},
        {REGULAR_SECOND, 0, {1, 1}, 0, true, PENALTY_SHOOT_OUT},
        {REGULAR_SECOND, 0, {1, 1}, 0, false, GAME_OVER},
        {EXTRA_FIRST, 0, {1, 1}, 15, true, EXTRA_SECOND},
        {EXTRA_SECOND, -1, {1, 1}, 15, true, EXTRA_SECOND},
        {EXTRA_SECOND, 0, {1, 1, true}, 15, true, PENALTY_SHOOT_OUT},
        {EXTRA_SECOND, 0, {1, 1, true}, 15, false, GAME_OVER},
    };
    for (const TimeCase& test : cases) {
        SCOPED_TRACE(fmt::format("{} {:+}", nameOf(test.state), test.unitsPastEnd));
        played.matchState = test.state;
        played.scoreVO = test.score;
        played.unitsPerExtraTime = test.unitsPerExtraTime;
        played.penaltyShootOut = test.penaltyShootOut;
        // The number of periods up to and including the one in play, which relies on the
        // enumerators being numbered from zero in playing order. For EXTRA_SECOND that gives 4
        // periods, 2 of them halves, so with 15 units of extra time the period ends at 2 * u() +
        // 30, and a row with -1 sets 2 * u() + 29.
        const int periods = static_cast<int>(test.state) + 1;
        const int halves = std::min(periods, 2);
        match.setTimeCount(halves * u() + (periods - halves) * test.unitsPerExtraTime + test.unitsPastEnd);
        game.get<CheckTimeCountSignal>().dispatch();

        EXPECT_EQ(played.matchState, test.next);
        // The mark for extra time is set on entering it and survives into the final score. It
        // gives way to the mark for penalties when a shoot-out follows, so the row that starts
        // with it set and goes to the shoot-out expects it to be cleared.
        EXPECT_EQ(played.scoreVO.inExtra, test.next == EXTRA_FIRST || (test.score.inExtra && test.next == GAME_OVER));
        EXPECT_EQ(played.scoreVO.onPenalties, test.next == PENALTY_SHOOT_OUT);
        game.step(0.1);
    }
}

// An action in progress holds back the change of period but does not lose it: the same count,
// checked again once the action is over, moves the match on.
TEST_F(MatchFlow, NoPeriodEndsWhileAnActionRuns) {
    match.isActionRunning = true;
    match.setTimeCount(u());
    game.get<CheckTimeCountSignal>().dispatch();
    EXPECT_EQ(played.matchState, REGULAR_FIRST);

    match.isActionRunning = false;
    game.get<CheckTimeCountSignal>().dispatch();
    EXPECT_EQ(played.matchState, REGULAR_SECOND);
}

TEST_F(MatchFlow, AtHalfTimeTheSidesChangeAndTheOtherSideKicksOffOnceAllAreBack) {
    // Taken before the time check, because the side that kicks off next is compared with the one
    // that kicked off first.
    const OriginEnum firstKickOff = played.kickoff;
    match.setTimeCount(u());
    game.get<CheckTimeCountSignal>().dispatch();

    EXPECT_EQ(played.homeTeam.side, SideEnum::RIGHT);
    EXPECT_EQ(match.activeTeam()->origin, opposite(firstKickOff));
    EXPECT_TRUE(interaction.isCutscene());
    // The side is held in the match's teams, seen again through each player's team, and shown by
    // the mirroring of his view. All three have to agree at once, before anyone has walked back.
    for (const PlayerNode* player : game.get<PlayerEntityModel>().getAllPlayers()) {
        EXPECT_EQ(player->team.side, played.getTeamById(player->team.id).side);
        EXPECT_EQ(player->view.mirrorValue, mirrorValue(player->team.side));
    }
    // Also empties the recorder, so the whistle expected further down must come from the stretch
    // after this point, that is, from the end of the cutscene.
    EXPECT_THAT(takeSounds(), Contains("end_whistle"));

    // The cutscene ends only when the walk back is over, which is why the players' cells can be
    // compared with their initial positions right after this wait.
    ASSERT_TRUE(game.stepUntil([&] { return !interaction.isCutscene(); }, 10));
    EXPECT_THAT(takeSounds(), Contains("whistle"));
    EXPECT_FALSE(interaction.playerSelectionLocked);
    for (const PlayerNode* player : game.get<PlayerEntityModel>().getAllPlayers())
        EXPECT_EQ(player->cell(), player->initialPosition);
}

// Two things fall due from one kick: a clash on the target cell and the end of the half. The clash
// has to be finished first, and the half must then change a single time, with no action running.
TEST_F(MatchFlow, AKickOntoTwoPlayersThatEndsTheHalfChangesItOnceAfterTheirClash) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& keeper = players.getKeeperByTeam(match.activeTeam()->id);
    std::vector<CubePos> ring = HexCubeHelper::getRing(keeper.cell(), 1);
    // The ring around a keeper also holds cells that are not on the outfield, and the pass needs a
    // target that is.
    std::erase_if(ring, [&](CubePos cell) { return !played.footballField->isOutfield(cell); });
    ASSERT_FALSE(ring.empty());
    // A keeper's pass to a neighbour can neither miss nor be intercepted.
    const CubePos target = ring.front();
    // One field player from each side is put on the same cell, which is what turns the ball's
    // arrival there into a clash.
    for (PlayerNode* player : {players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front(),
                               players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER).front()})
        player->worldPosition.fromVector3D(target);
    game.get<BallEntityModel>().getBall()->worldPosition.fromVector3D(keeper.cell());
    keeper.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    // One unit short of half-time, so that the unit the kick uses up brings the count to u() and
    // the period's end falls due during the action.
    match.setTimeCount(u() - 1);

    std::vector<std::string> happened;
    // Declared after the list that its handlers write to, so it is destroyed before that list. The
    // other tests with listeners keep the same order.
    Subscriptions watching;
    watching += game.get<ClashFinishedSignal>().connect([&] { happened.push_back("clash"); });
    watching += game.get<MatchStateChangedSignal>().connect([&](MatchStateEnum state) {
        // Records whether an action was still running at the moment of the change, a state that
        // could no longer be seen after the wait.
        happened.push_back(fmt::format("{} while {}", nameOf(state), match.isActionRunning ? "acting" : "at rest"));
    });
    game.get<KickBallSignal>().dispatch({target, keeper.player.id});
    ASSERT_TRUE(game.stepUntil([&] { return !happened.empty() && !interaction.isCutscene(); }, 15));
    // One more second of play, so that a second change of the half would still get into the list.
    game.step(1);
    EXPECT_THAT(happened, ElementsAre("clash", "REGULAR_SECOND while at rest"));
    // The new half starts with a fresh count of actions; the kick that ended the first half is not
    // carried over.
    EXPECT_EQ(match.actionsMade(), 0);
}

// Taps on a team mate in each step of the clash and expects that none of them selects him. The
// window runs from the attacker's arrival to the end of the loser's backstep.
TEST_F(MatchFlow, NoTapCountsFromTheStartOfAClashToTheEndOfTheLosersBackstep) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& defender = *players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER).front();
    defender.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    game.get<EndTurnSignal>().dispatch(); // the defender's side got the ball, and passes the turn back
    // Fetched after the turn has come back, since the lists for the active and inactive team
    // depend on whose turn it is.
    const PlayerList attackers = players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER);
    PlayerNode& attacker = *attackers.front();
    const PlayerNode& bystander = *attackers.back();
    const std::vector<CubePos> reach = game.get<MoveRulesModel>().getPossibleMovesComponent(attacker).fields;
    // The reachable cells may include occupied ones, so a cell without a player is looked for
    // before the defender is placed there.
    const auto onto = std::ranges::find_if(reach, [&](CubePos cell) { return !players.getPlayerNodeByPosition(cell); });
    ASSERT_NE(onto, reach.end());
    // Moving the defender into the attacker's reach makes the attack possible wherever the
    // kick-off has left the two.
    defender.worldPosition.fromVector3D(*onto);
    game.step(0.1);

    // True between the two reports that bound the clash. Both the counting of selections and the
    // tapping depend on it, so selections outside the window don't count.
    bool isClashing = false;
    int selections = 0;
    Subscriptions watching;
    watching += game.get<PlayerActionSignal>().connect([&](const PlayerActionVO& report) {
        if (report.action == PlayerActionEnum::ATTACK_MOVE_FINISHED)
            isClashing = true;
        if (report.action == PlayerActionEnum::MOVE_BACKSTEP_FINISHED)
            isClashing = false;
    });
    watching += game.get<PlayerSelectedSignal>().connect([&] { selections += isClashing ? 1 : 0; });
    game.get<AttackMovePlayerSignal>().dispatch({.defenderPlayerNode = defender, .attackerPlayerNode = attacker});
    // A tap is aimed at a screen position, found from the column and row of the bystander's cell.
    // He belongs to the side to move, so outside the clash he would be a player to select.
    const OffsetCoord tapped = Transformations::defaultHex().fromCubePos(bystander.cell());
    bool hasClashed = false;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            // Remembers that the window has opened. Without it the wait would end on its first
            // check, when no clash has begun yet and isClashing is still false.
            hasClashed = hasClashed || isClashing;
            if (isClashing)
                game.tap(cellOnScreen(game, tapped));
            return hasClashed && !isClashing;
        },
        10));
    EXPECT_EQ(selections, 0);
    // The attack itself may count as one action; a second one would mean that a tap had started
    // something.
    EXPECT_LE(match.actionsMade(), 1);
}

// Plays two shots in a row. The turn passes to the defending side after each, so the second pass
// finds its kicker in the other team and shoots at the other goal.
TEST_F(MatchFlow, AShotOnTargetEndsInTheNetOrInTheKeepersHands) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    for (const bool isGoal : {true, false}) {
        SCOPED_TRACE(isGoal ? "goal" : "save");
        PlayerNode& kicker = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).back();
        const int kickingTeam = kicker.team.id;
        PlayerNode& keeper = players.getKeeperByTeam(played.getOppositeTeamById(kickingTeam).id);
        const CubePos aimed = played.footballField->getGoalPosListForSide(kicker.team.side).front();
        // Makes the duel with the keeper certain in either direction: 1000 forces the goal, 0
        // rules it out.
        played.getTeamById(kickingTeam).teamBoostVO.goalChanceModifier = isGoal ? 1000 : 0;
        const ScoreVO before = played.scoreVO;
        // Stays empty until the shot has finished, so it serves both as the condition of the wait
        // and as the result that is examined afterwards.
        std::optional<ShootBallVO> finished;
        const Subscription listening =
            game.get<ShootFinishedSignal>().connect([&](const ShootBallVO& shot) { finished = shot; });

        // The shot is dispatched directly, without a kick before it, so the lock on selecting
        // players is set here by hand.
        interaction.playerSelectionLocked = true;
        // The shot starts out as a goal in both passes. Whether it stays one is settled with the
        // keeper, and the finished report then says goal or catch.
        game.get<ShootAtGoalSignal>().dispatch({kicker.player.id, aimed, ShootResultEnum::HIT_TARGET_GOAL});
        ASSERT_TRUE(game.stepUntil([&] { return finished.has_value(); }, 5));
        EXPECT_EQ(keeper.cell(), aimed) << "the keeper dives to the aimed cell either way";
        EXPECT_EQ(match.activeTeam()->id, keeper.team.id) << "the defending side plays on";
        EXPECT_EQ(played.scoreVO.goalsShot(), before.goalsShot() + (isGoal ? 1 : 0));
        EXPECT_EQ(keeper.holdsBall(), !isGoal);
        EXPECT_EQ(finished->shootResult, isGoal ? ShootResultEnum::HIT_TARGET_GOAL : ShootResultEnum::HIT_TARGET_CATCH);
        // A goal leads into a cutscene, while a save leaves the game in play with the keeper
        // holding the ball.
        EXPECT_EQ(interaction.isCutscene(), isGoal);

        // Waits for the end of the celebration and of every walk, so that the second shot starts
        // from a board at rest.
        ASSERT_TRUE(game.stepUntil([&] { return !interaction.isCutscene() && !isAnyoneWalking(); }, 20));
        if (isGoal) {
            EXPECT_EQ(game.get<BallEntityModel>().getBall()->cell(),
                      Transformations::defaultHex().toCubePos(played.footballField->kickoffPoint));
            EXPECT_EQ(keeper.cell(), keeper.initialPosition);
        }
    }
}

// With everyone already in place there is no last arrival that could end the cutscene. It
// therefore has to end, and the whistle to sound, within the dispatch itself; the clock is not
// stepped in between.
TEST_F(MatchFlow, AWalkBackThatNobodyNeedsStillEndsTheCutscene) {
    ASSERT_FALSE(isAnyoneWalking());
    interaction.setCutscene(true);
    game.get<ReturnToStartPositionsSignal>().dispatch();

    EXPECT_FALSE(interaction.isCutscene());
    EXPECT_THAT(takeSounds(), ElementsAre("whistle"));
}

// The same count, u(), means two things. In the first half it is the end of the period, so the
// match moves on; in the second half it is the very beginning, as that period ends at 2 * u(), so
// play restarts in the same state.
TEST_F(MatchFlow, AGoalOnTheLastUnitEndsThePeriodAndOneInTheNextPeriodsFirstTurnRestarts) {
    game.get<RulesModel>().timeCountMode = TimeCountEnum::TURNS;
    const struct {
        MatchStateEnum state;
        MatchStateEnum after;
    } cases[]{{REGULAR_FIRST, REGULAR_SECOND}, {REGULAR_SECOND, REGULAR_SECOND}};
    for (const auto& test : cases) {
        SCOPED_TRACE(nameOf(test.state));
        played.matchState = test.state;
        match.setTimeCount(u());
        // A goal is celebrated within a cutscene, so the flag is set as it would stand when the
        // celebration ends.
        interaction.setCutscene(true);
        game.get<AfterGoalCelebrationSignal>().dispatch();
        EXPECT_EQ(played.matchState, test.after);
        ASSERT_TRUE(game.stepUntil([&] { return !interaction.isCutscene(); }, 10));
    }
}

// Ends a match while its cutscene is still on and starts another. The new match must not inherit
// the flag, nor a whistle that would open play before its own kick-off.
TEST_F(MatchFlow, ACutsceneThatTheLastMatchLeftRunningTriggersNothingInTheNext) {
    finishMatch(game, {1, 0});
    interaction.setCutscene(true);
    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::REGULAR});
    game.step(1);
    takeSounds();

    // Unlike the fixture's start(), this does not wait for the first turn, so the checks below see
    // the match before its kick-off.
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    EXPECT_FALSE(interaction.isCutscene());
    EXPECT_THAT(takeSounds(), Not(Contains("whistle")));
    EXPECT_THAT(game.get<PlayerEntityModel>().getSelectablePlayers(), IsEmpty());

    awaitPlayersTurn(game);
    EXPECT_THAT(takeSounds(), Contains("whistle")) << "the kick-off whistles";
}

// Repeated signals must have a single effect: two requests for the result give one whistle, and
// two ends of the match are tracked once.
TEST_F(MatchFlow, AMatchEndsOnceAndItsResultWaitGoesWithIt) {
    int ends = 0;
    const Subscription counted = game.get<TrackMatchEndSignal>().connect([&] { ++ends; });
    game.get<ShowResultSignal>().dispatch();
    game.get<ShowResultSignal>().dispatch();
    EXPECT_THAT(takeSounds(), ElementsAre("end_whistle"));

    game.step(1);
    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::ABORT});
    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::ABORT});
    // Brings the time since the result was asked for to 5 seconds. The wait for the result is over
    // within 3.5 seconds, as the test with the pause shows, so a wait that outlived the match
    // would have replaced HOME by now.
    game.step(4);
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_EQ(ends, 1);
}

// The wait for the result goes on while the game is paused. When it runs out, the result screen
// opens and both the application's pause flag and the engine's juggler are released.
TEST_F(MatchFlow, AResultThatFallsDueInAPauseEndsThePause) {
    game.get<PauseGameSignal>().dispatch();
    game.get<ShowResultSignal>().dispatch();
    game.step(3.5);

    EXPECT_EQ(game.screen(), "MATCH_RESULT");
    EXPECT_FALSE(game.get<ApplicationModel>().isPause);
    EXPECT_FALSE(juggler(JugglerType::ENGINE).paused);
}

TEST_F(MatchFlow, APauseHoldsTheBoardAndAResumeGoesOn) {
    const int before = match.timeCount();
    PlayerNode& walker = *game.get<PlayerEntityModel>().getPlayersFromActiveTeam().back();
    const CubePos target = game.get<MoveRulesModel>().getPossibleMovesComponent(walker).fields.front();
    game.get<PauseGameSignal>().dispatch();
    // The move is accepted during the pause and gives the walker his path, but he does not advance
    // along it.
    game.get<MovePlayerSignal>().dispatch({target, walker});
    // As long as the limit for the walk after resuming, so a board that ran on during the pause
    // would have finished the walk by now.
    game.step(5);
    EXPECT_TRUE(isAnyoneWalking());

    game.get<ResumeGameSignal>().dispatch();
    ASSERT_TRUE(game.stepUntil([&] { return !isAnyoneWalking(); }, 5));
    // The move costs one unit of the time count, and the seconds spent in the pause add nothing to
    // it.
    EXPECT_EQ(match.timeCount(), before + 1);
}

// Sends the same kind of end signal for match after match and compares what is heard, including
// the order. The matches differ in mode and score.
TEST_F(MatchFlow, EachGameModeEndsWhereItBelongsAndAlwaysReportsTheEnd) {
    std::vector<std::string> heard;
    Subscriptions listening;
    CommandMap& commands = game.get<CommandMap>();
    // Removes the commands bound to these four signals, so that the follow-up screens and flows
    // don't start. The listeners connected below still hear the signals.
    commands.unmapAll<EndHistoryMatchSignal>();
    commands.unmapAll<EndTournamentMatchSignal>();
    commands.unmapAll<ShowRateMePopupSignal>();
    commands.unmapAll<TutorialEndMatchSignal>();
    listening += game.get<EndHistoryMatchSignal>().connect([&] { heard.push_back("history"); });
    listening += game.get<EndTournamentMatchSignal>().connect([&] { heard.push_back("tournament"); });
    listening += game.get<ShowMenuScreenSignal>().connect(
        [&](const ShowMenuScreenVO& shown) { heard.push_back(std::string(nameOf(shown.screenName))); });
    listening += game.get<ShowRateMePopupSignal>().connect([&] { heard.push_back("rate"); });
    listening += game.get<TutorialEndMatchSignal>().connect([&] { heard.push_back("tutorial"); });
    listening += game.get<TrackMatchEndSignal>().connect([&] { heard.push_back("tracked"); });

    using enum GameModeEnum;
    // A prompt for a rating follows a home win in SKIRMISH and PENALTY_SHOOT_OUT_AI, but not a
    // draw, nor a win in HOTSEAT. HISTORY_MODE and TOURNAMENT report to their own signal and don't
    // go to HOME, while TUTORIAL does both. Each row closes with "tracked", so the end is reported
    // last.
    const struct {
        GameModeEnum mode;
        ScoreVO score;
        std::vector<std::string> heard;
    } cases[]{
        {SKIRMISH, {2, 1}, {"HOME", "rate", "tracked"}},
        {SKIRMISH, {1, 1}, {"HOME", "tracked"}},
        {PENALTY_SHOOT_OUT_AI, {5, 4, false, true}, {"HOME", "rate", "tracked"}},
        {HOTSEAT, {2, 1}, {"HOME", "tracked"}},
        {AIVSAI, {0, 1}, {"HOME", "tracked"}},
        {TUTORIAL, {3, 0}, {"tutorial", "HOME", "tracked"}},
        {HISTORY_MODE, {2, 1}, {"history", "tracked"}},
        {TOURNAMENT, {2, 1}, {"tournament", "tracked"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(nameOf(test.mode));
        heard.clear();
        // A match that has ended ignores further end signals, so the mark has to be lifted before
        // each row.
        match.hasEnded = false;
        // A copy carries the row's mode and score, which leaves the running match as it was for
        // the next row.
        MatchVO ended = played;
        ended.gameMode = test.mode;
        ended.scoreVO = test.score;
        game.get<EndMatchSignal>().dispatch({ended, EndMatchReasonEnum::ABORT});
        EXPECT_EQ(heard, test.heard);
    }
}

// A match type made of penalties alone still builds the board and counts as a started game, but
// goes to the shoot-out instead of a kick-off.
TEST_F(MatchFlow, AMatchOfPenaltiesOnlyIsHandedToTheShootOutOnceItsBoardStands) {
    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::ABORT});
    game.step(1);
    std::vector<std::string> heard;
    Subscriptions listening;
    // The text is built at the moment of the signal, which proves that the players are on the
    // board and a team is active by then, not just at the end of the test.
    listening += game.get<ConfigPenaltyShootOutSignal>().connect([&] {
        heard.push_back(fmt::format("configured with {} players, {} active",
                                    game.get<PlayerEntityModel>().getAllPlayers().size(),
                                    nameOf(match.activeTeam()->origin)));
    });
    listening += game.get<PreparePenaltyShootOutSignal>().connect([&] { heard.push_back("prepared"); });
    // Connected so that a kick-off would show up: the expected list has no such entry.
    listening += game.get<KickOffSignal>().connect([&] { heard.push_back("kick-off"); });
    const int started = game.get<SessionStatsModel>().sessionStatsVO.gamesStarted;

    game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
    EXPECT_EQ(game.get<SessionStatsModel>().sessionStatsVO.gamesStarted, started + 1);
    game.step(3);
    EXPECT_THAT(heard, ElementsAre("configured with 10 players, home active", "prepared"));
    EXPECT_EQ(played.matchState, PENALTY_SHOOT_OUT);
}

// A granted booster splits the start in two. Starting the match uses up the grant and stops before
// the board is built; picking a booster then completes the start.
TEST_F(MatchFlow, AGrantedBoosterStartsTheMatchWithTheHomeTeamsPickedStatRaised) {
    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::ABORT});
    game.step(1);
    BoosterModel& boosters = game.get<BoosterModel>();
    boosters.grantedBoost = true;
    game.startMatch(MatchType::TYPE_ONE_PLAYER, 1, 2);
    EXPECT_FALSE(boosters.grantedBoost);
    EXPECT_THAT(game.get<PlayerEntityModel>().getAllPlayers(), IsEmpty()) << "the board waits for the pick";

    boosters.setActiveBooster(BoosterEnum::ACC_PASS);
    EXPECT_EQ(game.get<PlayerEntityModel>().getAllPlayers().size(), 10u);
    const FootballTeamBoostVO& home = played.homeTeam.teamBoostVO;
    // The accuracy of passes rises by a fifth, compared with a tolerance for floating point, while
    // the two other modifiers stay at exactly 1. The guests keep 1 as well, so the boost is for
    // the home team alone.
    EXPECT_THAT(std::tuple(home.accuracyPassModifier, home.accuracyShotModifier, home.clashPowerModifier),
                FieldsAre(DoubleEq(1.2), 1, 1));
    EXPECT_EQ(played.guestTeam.teamBoostVO.accuracyPassModifier, 1);

    game.get<EndMatchSignal>().dispatch({played, EndMatchReasonEnum::ABORT});
    // The pick lasts for one match and is cleared as soon as that match ends.
    EXPECT_FALSE(boosters.activeBooster);
    game.step(2);
}

// Records the loser's pose at each step of the walk, together with the reports around it. A
// backstep closes with its own report, and a finished move must not be signalled.
TEST_F(MatchFlow, ABackstepBeginsInTheLosersPoseAndEndsWithoutAFinishedMove) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& loser = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front();
    // Free means on the field and without any player, the loser included. The search below thus
    // needs lines that leave out their starting cell, since he stands there himself.
    const auto isFree = [&](CubePos cell) {
        return played.footballField->contains(cell) && !players.isAtLeastOnePlayerOnPosition(cell);
    };
    std::optional<CubePos> target;
    // Looks for a cell three steps away with a free line to it. The loop does not stop at the
    // first match, so the last one on the ring is used.
    for (const CubePos cell : Transformations::defaultHex().getRingInCube(loser.cell(), 3))
        if (std::ranges::all_of(HexCubeHelper::getLine(loser.cell(), cell), isFree))
            target = cell;
    ASSERT_TRUE(target);

    std::vector<std::string> happened;
    Subscriptions watching;
    watching += game.get<TweenPathStepReachedSignal>().connect(
        [&](const TweenPathStepVO&) { happened.emplace_back(loser.view.animationName()); });
    watching += game.get<PlayerActionSignal>().connect([&](const PlayerActionVO& report) {
        using enum PlayerActionEnum;
        // Any other report becomes "another action" and would fail the comparison, so the list
        // also proves that nothing else was reported.
        happened.emplace_back(report.action == MOVE_BACKSTEP            ? "backstep"
                              : report.action == MOVE_BACKSTEP_FINISHED ? "backstep finished"
                                                                        : "another action");
    });
    watching += game.get<MoveFinishedSignal>().connect([&] { happened.emplace_back("move finished"); });
    game.get<BackstepMovePlayerSignal>().dispatch({*target, loser});
    ASSERT_TRUE(game.stepUntil([&] { return !isAnyoneWalking(); }, 5));
    // Three cells make three steps: the first is still in the pose of the lost clash, the two
    // after it are run.
    EXPECT_THAT(happened, ElementsAre("backstep", "clash_lost", "run", "run", "backstep finished"));
}

// The keeper is placed right beside the ball, where he could reach it, and must still be neither
// marked as useful nor change his pose. The defenders stay idle, while the two attackers are
// marked and stand to attention.
TEST_F(MatchFlow, FieldPlayersWhoCanReachTheFreeBallStandToAttentionButAKeeperNever) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    const CubePos ball = game.get<BallEntityModel>().getBall()->cell();
    PlayerNode& keeper = players.getKeeperByTeam(match.activeTeam()->id);
    keeper.worldPosition.fromVector3D(HexCubeHelper::getNeighbor(ball, 3));
    // The marks and poses follow from this signal, so it is sent again after the keeper has been
    // moved.
    game.get<ShowSelectablePlayerSignal>().dispatch();

    std::vector<std::string> poses;
    for (const PlayerNode* player : players.getPlayersFromActiveTeam())
        poses.push_back(fmt::format("{} {} {}", nameOf(player->player.rolePosition),
                                    player->entity.has<PlayerIsUsefulComponent>() ? "useful" : "-",
                                    player->view.animationName()));
    EXPECT_THAT(poses, ElementsAre("KEEPER - idle", "DEFENDER - idle", "DEFENDER - idle",
                                   "ATTACKER useful idle_attention", "ATTACKER useful idle_attention"));
}

// Adding and removing the ball component takes effect at once: the clock is not stepped anywhere
// in this test, yet signals, poses, facing and turn have all changed by the next line.
TEST_F(MatchFlow, OnlyABallThatTheOtherSideGetsEndsTheTurnAndALostBallTakesTheShotsWithIt) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& own = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front();
    PlayerNode& other = *players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER).front();
    const int ownTeamId = own.team.id;
    std::vector<std::string> happened;
    Subscriptions watching;
    watching += game.get<PlayerGotBallSignal>().connect([&] { happened.emplace_back("got the ball"); });
    watching += game.get<EndTurnSignal>().connect([&] { happened.emplace_back("turn ends"); });

    // Turned away from his playing direction first, so that the later check proves that getting
    // the ball turns him round.
    own.view.rotate(-mirrorValue(own.team.side));
    own.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    EXPECT_THAT(happened, ElementsAre("got the ball"));
    EXPECT_EQ(match.activeTeam()->id, ownTeamId);
    EXPECT_EQ(own.view.animationName(), "idle_ball");
    EXPECT_EQ(own.view.dir(), mirrorValue(own.team.side));
    // While a player holds the ball, the ball's own view is invisible.
    EXPECT_EQ(game.get<BallEntityModel>().getBall()->view.alpha, 0);

    own.entity.add<PossibleShootPositionsComponent>(); // as his selection would have given him
    happened.clear();
    other.view.rotate(-mirrorValue(other.team.side));
    // The first holder keeps his component until it is removed below, so the turn ends because the
    // other side gets the ball, not because he loses it.
    other.entity.add<HasBallComponent>(GetBallEnum::WON);
    EXPECT_THAT(happened, ElementsAre("got the ball", "turn ends"));
    EXPECT_NE(match.activeTeam()->id, ownTeamId);
    EXPECT_EQ(other.view.dir(), mirrorValue(other.team.side));

    own.entity.remove<HasBallComponent>();
    EXPECT_FALSE(own.entity.has<PossibleShootPositionsComponent>());
    EXPECT_EQ(own.view.animationName(), "idle");
}

// Watches a two-cell attack step by step: a plain run first, the slide on the step that reaches
// the holder, then the clash.
TEST_F(MatchFlow, AnAttackOnTheBallsHolderSlidesInOnItsLastStepAndClashesOnArrival) {
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode& holder = *players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER).front();
    holder.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    game.get<EndTurnSignal>().dispatch();
    PlayerNode& attacker = *players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER).front();
    const std::vector<CubePos> reach = game.get<MoveRulesModel>().getPossibleMovesComponent(attacker).fields;
    // Exactly two cells away gives one running step and one sliding step. The line must be free of
    // players, so that the walk is straight and meets nobody but the holder, who is placed there
    // afterwards.
    const auto onto = std::ranges::find_if(reach, [&](CubePos cell) {
        return HexCubeHelper::getHexDistanceByCubePos(attacker.cell(), cell) == 2 &&
               std::ranges::none_of(HexCubeHelper::getLine(attacker.cell(), cell),
                                    [&](CubePos step) { return players.isAtLeastOnePlayerOnPosition(step); });
    });
    ASSERT_NE(onto, reach.end());
    holder.worldPosition.fromVector3D(*onto);
    game.step(0.1);

    std::vector<std::string> happened;
    Subscriptions watching;
    watching += game.get<TweenPathStepReachedSignal>().connect(
        [&](const TweenPathStepVO&) { happened.emplace_back(attacker.view.animationName()); });
    watching += game.get<PlayerGetsIntoClashSignal>().connect([&] { happened.emplace_back("clash"); });
    watching += game.get<ShowSelectablePlayerSignal>().connect([&] { happened.emplace_back("selectable"); });
    game.get<AttackMovePlayerSignal>().dispatch({.defenderPlayerNode = holder, .attackerPlayerNode = attacker});
    ASSERT_TRUE(game.stepUntil([&] { return std::ranges::count(happened, "clash") > 0; }, 5));
    EXPECT_THAT(happened, ElementsAre("run", "run_slide", "clash", "selectable"));
}

/// Who stands where for a kick: the kicker aims two cells along a row, or his keeper at a neighbour.
enum class Spot { AIM, WAY };

// One kick and what should come of it. The defaults describe a sure pass between field players
// that nobody can intercept and no message follows, so a row names just what differs. Rows use
// designated initialisers, which C++ requires in the order of these declarations.
struct KickCase {
    std::string_view name;
    bool byKeeper = false; ///< To a neighbour, which needs no accuracy.
    bool atGoal = false;
    std::vector<std::pair<Spot, bool>> standing{}; ///< A field player on that spot, of the other side when true.
    double accuracyPass = 100;
    double interceptionModifier = 0; ///< 10 makes every interception that may be drawn certain.
    ShootResultEnum result = ShootResultEnum::HIT_TARGET;
    std::string_view message{};
    // A miss is told over the kicker; other messages appear over the cell where the flight ends.
    bool isMessageOverKicker = false;
};

// Found by GoogleTest through the parameter's namespace, so it has to stay beside KickCase.
// Failures then show the row's name instead of raw bytes.
void PrintTo(const KickCase& kickCase, std::ostream* out) {
    *out << kickCase.name;
}

struct KickOutcome : MatchFlow, WithParamInterface<KickCase> {};

// Sets up one kick on an otherwise cleared board and reads the decision directly after the
// dispatch, before the clock moves: where the ball will fly, with which result, and which message
// and sound go with it.
TEST_P(KickOutcome, IsDecidedAtOnceAndToldOverTheCellItConcerns) {
    const KickCase& test = GetParam();
    const IHexTransformation& hex = Transformations::defaultHex();
    const FootballFieldVO& field = *played.footballField;
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerList own = players.getPlayersByRoleFromActiveTeam(RoleEnum::FIELD_PLAYER);
    PlayerList others = players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER);
    // The field players wait on the bottom row, out of every way.
    int parked = 1;
    // The keepers stay where they are. With ten players on the board, the other eight take columns
    // 1 to 8 of row 6.
    for (PlayerNode* player : players.getAllPlayers())
        if (!player->isKeeper())
            player->worldPosition.fromVector3D(hex.toCubePos({parked++, 6}));

    PlayerNode& kicker = test.byKeeper ? players.getKeeperByTeam(match.activeTeam()->id) : *own.back();
    // Takes the kicker out of the list, so that filling the spots below can't move him away from
    // his own cell.
    own.pop_back();
    CubePos aim{};
    // Set for the pass along a row alone. Rows with a keeper or a goal leave it at its default and
    // must not use Spot::WAY.
    CubePos way{};
    if (test.byKeeper) {
        std::vector<CubePos> ring = HexCubeHelper::getRing(kicker.cell(), 1);
        std::erase_if(ring, [&](CubePos cell) { return !field.isOutfield(cell); });
        aim = ring.front();
    } else if (test.atGoal) {
        aim = field.getGoalPosListForSide(kicker.team.side)[1];
        // The ring at distance 2 around the goal cell, reduced to the outfield, gives the kicker a
        // place on the pitch close to the goal.
        std::vector<CubePos> ring = HexCubeHelper::getRing(aim, 2);
        std::erase_if(ring, [&](CubePos cell) { return !field.isOutfield(cell); });
        kicker.worldPosition.fromVector3D(ring.front());
    } else {
        // Kicker, way and aim lie on columns 2, 3 and 4 of row 2, so exactly one cell lies between
        // him and his aim.
        kicker.worldPosition.fromVector3D(hex.toCubePos({2, 2}));
        way = hex.toCubePos({3, 2});
        aim = hex.toCubePos({4, 2});
    }
    for (const auto& [spot, isOpponent] : test.standing) {
        // Each entry uses up the last player of its side, so two entries for the same spot put two
        // different players there.
        PlayerList& side = isOpponent ? others : own;
        side.back()->worldPosition.fromVector3D(spot == Spot::AIM ? aim : way);
        side.pop_back();
    }
    kicker.entity.get<StatsComponent>().accuracyPass = test.accuracyPass;
    game.get<RulesModel>().globalShootInterceptionModifier = test.interceptionModifier;
    game.get<RulesModel>().globalPassInterceptionModifier = test.interceptionModifier;
    // Given once he stands on his final cell, and before the listeners connect, so nothing this
    // sets off gets into the lists.
    giveBall(game, kicker);

    std::vector<ShootBallVO> flights;
    std::vector<ShowGameMessageVO> messages;
    Subscriptions watching;
    // A kick goes out either into the field or at the goal. Both signals fill one list, so the
    // check for exactly one flight also rules out that both are sent.
    watching += game.get<ShootIntoFieldSignal>().connect([&](const ShootBallVO& shot) { flights.push_back(shot); });
    watching += game.get<ShootAtGoalSignal>().connect([&](const ShootBallVO& shot) { flights.push_back(shot); });
    watching +=
        game.get<ShowGameMessageSignal>().connect([&](const ShowGameMessageVO& shown) { messages.push_back(shown); });
    const CubePos from = kicker.cell();
    game.get<KickBallSignal>().dispatch({aim, kicker.player.id});

    ASSERT_EQ(flights.size(), 1);
    const ShootBallVO& flight = flights.front();
    EXPECT_EQ(flight.shootResult, test.result);
    const bool isMiss = test.result == ShootResultEnum::MISS_PASS || test.result == ShootResultEnum::MISS_SHOT;
    if (isMiss) {
        // A missed ball comes down on a neighbour of the aimed cell that is still on the outfield,
        // also when the aim was a goal cell.
        EXPECT_EQ(HexCubeHelper::getHexDistanceByCubePos(flight.target, aim), 1);
        EXPECT_NE(flight.target, from);
        EXPECT_TRUE(field.isOutfield(flight.target));
    } else {
        // An intercepted ball flies no further than the opponent on the way; the other results
        // reach the aim.
        EXPECT_EQ(flight.target, test.result == ShootResultEnum::INTERCEPTED ? way : aim);
    }
    EXPECT_EQ(std::ranges::count(takeSounds(), "oooh"), isMiss ? 1 : 0);

    ASSERT_EQ(messages.size(), test.message.empty() ? 0 : 1);
    if (!test.message.empty()) {
        EXPECT_EQ(messages.front().text, test.message);
        const CubePos over = test.isMessageOverKicker ? from : flight.target;
        // Messages are placed at half a tile's width from the cell's pixel position and shifted by
        // -20 vertically.
        const Point aboveTheHead{TileMapConstants::MATCH_TILE_SIZE_X / 2.0, -20};
        EXPECT_EQ(messages.front().pos, kicker.transformation.worldToPixel(over) + aboveTheHead);
    }
    // The decision has been checked by now; this lets the flight play out and proves that the
    // action comes to an end.
    EXPECT_TRUE(game.stepUntil([&] { return !match.isActionRunning; }, 10));
}

// With interceptions certain, an opponent on the aimed cell still yields TO_OTHER_TEAM and not
// INTERCEPTED, as the last cell is not drawn for. A team mate beside him turns the same pass into
// a plain hit, and a team mate on the way stops nothing. GoogleTest builds test names from the
// rows' names, so these must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, KickOutcome,
    Values(KickCase{.name = "AKeepersPassToANeighbourNeverMisses", .byKeeper = true, .accuracyPass = 0},
           KickCase{.name = "AnOpponentAloneOnTheAimTakesItAndOnTheLastCellNobodyIntercepts",
                    .byKeeper = true,
                    .standing = {{Spot::AIM, true}},
                    .interceptionModifier = 10,
                    .result = ShootResultEnum::TO_OTHER_TEAM,
                    .message = "Bad Pass"},
           KickCase{.name = "AnOpponentBesideATeamMateOnTheAimMeansAClash",
                    .byKeeper = true,
                    .standing = {{Spot::AIM, true}, {Spot::AIM, false}}},
           KickCase{.name = "AnOpponentOnTheWayIntercepts",
                    .standing = {{Spot::WAY, true}},
                    .interceptionModifier = 10,
                    .result = ShootResultEnum::INTERCEPTED,
                    .message = "intercepted"},
           KickCase{
               .name = "ATeamMateOnTheWayLetsItPass", .standing = {{Spot::WAY, false}}, .interceptionModifier = 10},
           KickCase{.name = "AMissedPassComesDownBesideItsAim",
                    .accuracyPass = 0,
                    .result = ShootResultEnum::MISS_PASS,
                    .message = "Bad Pass",
                    .isMessageOverKicker = true},
           KickCase{.name = "AMissedShotComesDownOnThePitch",
                    .atGoal = true,
                    .accuracyPass = 0,
                    .result = ShootResultEnum::MISS_SHOT,
                    .message = "Bad Shot",
                    .isMessageOverKicker = true}),
    [](const auto& info) { return std::string(info.param.name); });

// The message is seen at 0.5 seconds and gone at 0.85 seconds of play. The second spent in the
// pause does not count; otherwise it would have vanished before the resume.
TEST_F(MatchFlow, AFloatingMessageRisesForEightTenthsOfASecondOfPlay) {
    game.get<ShowGameMessageSignal>().dispatch({"Offside", {400, 300}});
    game.step(0.5);
    EXPECT_TRUE(game.shows("Offside"));
    game.get<PauseGameSignal>().dispatch();
    game.step(1);
    EXPECT_TRUE(game.shows("Offside")) << "it stands still with the board";
    game.get<ResumeGameSignal>().dispatch();
    game.step(0.35);
    EXPECT_FALSE(game.shows("Offside"));
}

// One sequence of taps and the signals it should lead to. Rows fill the fields by position, so
// their order here matters.
struct TapCase {
    const char* name;
    bool givesTheBallTo32; ///< Hands the ball to the attacker on (3, 2) before the taps.
    std::vector<OffsetCoord> taps;
    std::vector<std::string> happened;
};

void PrintTo(const TapCase& tapCase, std::ostream* out) {
    *out << tapCase.name;
}

/// Home is to move, its attackers stand on (3, 2) and (3, 4), a guest on (5, 1), and the ball lies free on (4, 3).
struct TapOnBoard : MatchFlow, WithParamInterface<TapCase> {};

// A tap has no fixed meaning: it depends on who is selected, whether he holds the ball and what is
// on the tapped cell. The test turns each resulting signal into a short text and compares the
// whole sequence.
TEST_P(TapOnBoard, ChoosesBetweenSelectingMovingAttackingAndKicking) {
    const IHexTransformation& hex = Transformations::defaultHex();
    // Writes a cell as column and row, the same form in which the table gives its taps.
    const auto at = [&](CubePos cell) {
        const OffsetCoord offset = hex.fromCubePos(cell);
        return fmt::format("({}, {})", offset.col, offset.row);
    };
    if (GetParam().givesTheBallTo32) {
        PlayerNode& holder = *game.get<PlayerEntityModel>().getPlayerNodeByPosition(hex.toCubePos({3, 2}));
        holder.entity.add<HasBallComponent>(GetBallEnum::TAKE);
        // Whom the player can select depends on who has the ball, so this is worked out again
        // after the ball has changed hands.
        game.get<ShowSelectablePlayerSignal>().dispatch();
    }

    std::vector<std::string> happened;
    Subscriptions watching;
    watching += game.get<PlayerSelectedSignal>().connect(
        [&](const Handle<PlayerNode>& player) { happened.push_back("select " + at(player->cell())); });
    watching += game.get<PlayerDeselectedSignal>().connect([&] { happened.emplace_back("deselect"); });
    watching += game.get<MovePlayerSignal>().connect(
        [&](const MovePlayerVO& move) { happened.push_back("move to " + at(move.target)); });
    watching += game.get<AttackMovePlayerSignal>().connect([&](const AttackMovePlayerVO& attack) {
        happened.push_back("attack " + at(attack.defenderPlayerNode->cell()));
    });
    watching += game.get<KickBallSignal>().connect(
        [&](const KickBallVO& kick) { happened.push_back("kick to " + at(kick.target)); });
    // Discards what was heard before the taps, because the sounds are counted against the
    // selections below.
    takeSounds();
    for (const OffsetCoord cell : GetParam().taps)
        game.tap(cellOnScreen(game, cell));
    EXPECT_THAT(happened, ElementsAreArray(GetParam().happened));
    const auto sounds = takeSounds();
    // Each selection has one sound of its own. "deselect" does not start with "select", so letting
    // go of a player is not counted here and must not add such a sound.
    EXPECT_EQ(
        std::ranges::count(happened, true, [](const std::string& what) { return what.starts_with("select"); }),
        std::ranges::count_if(sounds, [](const std::string& sound) { return sound.starts_with("select_player_"); }));
}

// The two rows that tap a team mate after selecting a player show the effect of the ball: without
// it the team mate on (2, 1) takes over the selection, with it the one on (3, 4) receives a pass.
// A cell out of reach or range lets go of the player in either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapOnBoard,
    Values(TapCase{"NothingIsSelectedByAFreeCellOrAnOpponent", false, {{4, 1}, {5, 1}}, {}},
           TapCase{"ASecondTapLetsGo", false, {{3, 2}, {3, 2}}, {"select (3, 2)", "deselect"}},
           TapCase{"ATeamMateTakesOver", false, {{3, 2}, {2, 1}}, {"select (3, 2)", "deselect", "select (2, 1)"}},
           TapCase{"AFreeCellInReachIsAMove", false, {{3, 2}, {4, 2}}, {"select (3, 2)", "move to (4, 2)"}},
           TapCase{"AFreeCellOutOfReachLetsGo", false, {{3, 2}, {9, 6}}, {"select (3, 2)", "deselect"}},
           TapCase{"AnOpponentInReachIsAnAttack", false, {{3, 2}, {5, 1}}, {"select (3, 2)", "attack (5, 1)"}},
           // The kick's own commands, which run before these listeners hear of it, let go of the kicker.
           TapCase{"ATeamMateInRangeOfTheHolderIsAPass",
                   true,
                   {{3, 2}, {3, 4}},
                   {"select (3, 2)", "deselect", "kick to (3, 4)"}},
           TapCase{"ACellOutOfTheHoldersRangeLetsGo", true, {{3, 2}, {9, 6}}, {"select (3, 2)", "deselect"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tormalo
