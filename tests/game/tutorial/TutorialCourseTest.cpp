/*
 * The tests drive the tutorial from outside: they dispatch signals and change models, then read
 * what came of it from the models, the screen layers, the pause and resume counters and the
 * tracked events. No board systems run, so a test first places figures, hands out the ball and
 * sets the turn itself, and marks the players before it offers a choice. A teaching is followed
 * from its start through the trainer's taps to the tiles that may be tapped, and on to its
 * completion. Steps within a test share one game, so later checks lean on the state that earlier
 * ones left.
 */
#include "TutorialBoard.h"
#include "base/application/App.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/tutorial/TutorialSpotlight.h"

namespace tormalo {
namespace {

using namespace testing;
using namespace TutorialTeachings;

// The references are bound once, after the base has built the game, and stay with the same three
// home figures wherever a test places them.
struct Course : TutorialBoard {
    PlayerNode& keeper = player(home(), 0);
    PlayerNode& defender = player(home(), 1);
    PlayerNode& attacker = player(home(), 3);
    RulesModel& rules = game.get<RulesModel>();

    // Counted from the constructor's body on, so whatever the board's set-up dispatched before
    // that is not included.
    int pauses = 0;
    int resumes = 0;
    // Declared last, so it is destroyed before the counters and the game that its callbacks use.
    Subscriptions subscriptions;

    Course() {
        subscriptions += game.get<PauseGameSignal>().connect([this] { ++pauses; });
        subscriptions += game.get<ResumeGameSignal>().connect([this] { ++resumes; });
    }

    // Only reports how a kick ended. The ball and the figures stay where they are, so the same
    // player can kick again at once.
    void kick(PlayerNode& kicker, ShootResultEnum result) {
        game.get<ShootFinishedSignal>().dispatch({kicker.player.id, kicker.cell(), result});
    }

    // The marks come first, so that whatever answers the signal sees who may act after the latest
    // moves and change of turn.
    void showSelectable() {
        markPlayers();
        game.get<ShowSelectablePlayerSignal>().dispatch();
    }

    // Takes the events out of the game. A call whose result is dropped therefore clears what was
    // tracked before the part under test.
    std::vector<std::string> tutorialSteps() {
        std::vector<std::string> steps;
        for (const TrackEventVO& event : game.takeEvents())
            if (event.eventID.starts_with("TUTORIAL"))
                steps.push_back(event.eventID);
        return steps;
    }
};

// The three failures run in one game, so each case also depends on the one before having given
// back the pause, the cutscene and the tap limit.
TEST_F(Course, AFailedKickOfThePlayerHoldsTheGameWhileTheTrainerExplainsIt) {
    struct Case {
        ShootResultEnum result;
        std::string_view teaching;
    };
    for (const auto& [result, teaching] :
         {Case{ShootResultEnum::INTERCEPTED, INTERCEPTION}, Case{ShootResultEnum::MISS_PASS, MISS_PASS},
          Case{ShootResultEnum::HIT_TARGET_CATCH, SAVED_SHOT}}) {
        SCOPED_TRACE(teaching);
        // The counters go back to zero, so that exactly one pause and one resume are expected in
        // each round.
        pauses = resumes = 0;
        kick(attacker, result);
        EXPECT_EQ(pauses, 1);
        ASSERT_TRUE(isActive(teaching));
        EXPECT_TRUE(interaction.isCutscene());

        tapThroughTrainer();
        EXPECT_EQ(resumes, 1);
        EXPECT_EQ(tutorial.activeTeaching, nullptr);
        EXPECT_TRUE(tutorial.isTeachingDone(teaching));
        EXPECT_FALSE(interaction.isCutscene());
        // An empty optional means that taps are not limited. A list would name the cells that may
        // still be tapped.
        EXPECT_FALSE(interaction.allowedTiles);

        kick(attacker, result);
        EXPECT_EQ(tutorial.activeTeaching, nullptr) << "each teaching runs once";
    }
}

TEST_F(Course, NoFailureIsTaughtForTheComputerOrAtTheEndOfAHalf) {
    kick(player(guest(), 3), ShootResultEnum::INTERCEPTED);
    EXPECT_EQ(tutorial.activeTeaching, nullptr);

    match.setTimeCount(30);
    // The same kick starts a teaching in the test above, so here only the time can hold it back.
    kick(attacker, ShootResultEnum::MISS_PASS);
    EXPECT_EQ(tutorial.activeTeaching, nullptr);
    EXPECT_EQ(pauses, 0);

    match.setTimeCount(12);
    // Unit 12 is well inside the half, so this time it is the result itself that has no teaching.
    kick(attacker, ShootResultEnum::TO_OTHER_TEAM);
    EXPECT_EQ(tutorial.activeTeaching, nullptr);
}

// The board stays the same for both offers, and only the active team changes. The first offer must
// start nothing, the second must start the teaching that the computer's turn then may not
// complete.
TEST_F(Course, NothingStartsOrCompletesInTheComputersTurn) {
    computerTurn();
    showSelectable();
    EXPECT_EQ(tutorial.activeTeaching, nullptr);

    playerTurn();
    showSelectable();
    ASSERT_TRUE(isActive(GET_BALL));
    computerTurn();
    game.get<PlayerGotBallSignal>().dispatch();
    EXPECT_TRUE(isActive(GET_BALL)) << "the ball came too late, in the other turn";
}

TEST_F(Course, ATeachingWhoseOnlyCellCanNoLongerActIsCompleted) {
    // The move forward was the turn's last action, and a goal has since sent everybody home: the old target is empty.
    giveBall(defender);
    // Both forwards are put behind the ball. With them ahead, the same carrier is taught
    // PASS_BALL_FORWARD instead, as the next test shows.
    place(attacker, {1, 2});
    place(player(home(), 4), {1, 4});
    showSelectable();
    ASSERT_TRUE(isActive(MOVE_FORWARD));
    tapThroughTrainer();
    // The one allowed tile first holds the player to pick. Once he is selected it becomes the cell
    // he should move to, so it has to be read again for the target.
    select(*players.getPlayerNodeByPosition(interaction.allowedTiles->front()));
    const CubePos target = interaction.allowedTiles->front();
    PlayerNode& mover = *players.getSelectedPlayer();
    game.get<MovePlayerSignal>().dispatch({target, mover});
    // Does by hand what the board would do after a move: the selection and its possible moves go,
    // and the figure stands on the new cell.
    mover.entity.remove<SelectedComponent>();
    mover.entity.remove<PossibleMovePositionsComponent>();
    place(mover, HexOddRHelper::fromCubePos(target));

    computerTurn();
    playerTurn();
    showSelectable();
    EXPECT_TRUE(isActive(MOVE_FORWARD)) << "the player who moved stands on the cell";

    // Everybody returns to the starting position and the ball lies free at the kickoff point, so
    // nobody can act from the old target any more.
    for (PlayerNode* p : players.getAllPlayers())
        place(*p, HexOddRHelper::fromCubePos(p->initialPosition));
    putBall(match.currentMatchVO.footballField->kickoffPoint);
    showSelectable();
    EXPECT_TRUE(tutorial.isTeachingDone(MOVE_FORWARD));
    // Passes with no limit at all or with a limit to another cell. Only the stale target is ruled
    // out.
    EXPECT_FALSE(interaction.allowedTiles && interaction.allowedTiles->front() == target);
    EXPECT_TRUE(isActive(GET_BALL)) << "the board's offer is taken up at once";
}

TEST_F(Course, ATeachingWhoseTargetHasGoneEndsWhenItsPlayerIsPicked) {
    giveBall(defender);
    showSelectable();
    ASSERT_TRUE(isActive(PASS_BALL_FORWARD));
    tapThroughTrainer();
    // The first step is to pick the carrier, so his cell alone may be tapped.
    ASSERT_THAT(*interaction.allowedTiles, ElementsAre(defender.cell()));

    // The computer's turn has passed, and the forwards have fallen back behind the ball.
    computerTurn();
    playerTurn();
    place(attacker, {1, 2});
    place(player(home(), 4), {1, 4});
    showSelectable();
    ASSERT_TRUE(isActive(PASS_BALL_FORWARD)) << "the carrier can still be picked";

    // Picking him would normally move the light on to a receiver. With no forward ahead there is
    // none, so the teaching has to end here.
    select(defender);
    EXPECT_TRUE(tutorial.isTeachingDone(PASS_BALL_FORWARD)) << "picking him again and again would lead nowhere";
    EXPECT_FALSE(interaction.allowedTiles && interaction.allowedTiles->front() == defender.cell());
}

TEST_F(Course, ATeachingWithNobodyToLightLimitsNoTap) {
    giveBall(keeper);
    // Failed kicks are not taught at unit 30, yet this teaching still starts then.
    match.setTimeCount(30);
    showSelectable();
    ASSERT_TRUE(isActive(KEEPER_HAS_BALL));
    tapThroughTrainer();
    EXPECT_FALSE(interaction.allowedTiles);
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 0u);
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL), 0u) << "and shows no hint";

    // The kick itself completes the teaching, although no cell was lit for it.
    game.get<KickBallSignal>().dispatch({attacker.cell(), keeper.player.id});
    EXPECT_TRUE(tutorial.isTeachingDone(KEEPER_HAS_BALL));
}

// A lead of two goals sets all four modifiers to 1, and a closer score gives 100 to home and 0 to
// the guest. The cases go back and forth in one match: 2:0 is neutral, and 2:1 must bring the
// advantage back.
TEST_F(Course, GoalsRebalanceTheMatchAtATwoGoalLead) {
    struct Case {
        int home;
        int guest;
        double homeBoost;
        double guestBoost;
    };
    for (const auto& [homeGoals, guestGoals, homeBoost, guestBoost] :
         {Case{1, 0, 100, 0}, Case{2, 0, 1, 1}, Case{2, 1, 100, 0}, Case{3, 1, 1, 1}, Case{0, 1, 100, 0}}) {
        // The score is set before the signal, which is sent with default data and so cannot tell
        // the result.
        match.currentMatchVO.scoreVO = {homeGoals, guestGoals};
        game.get<GoalShootSignal>().dispatch({});
        const std::string score = std::to_string(homeGoals) + ":" + std::to_string(guestGoals);
        EXPECT_EQ(home().teamBoostVO.goalChanceModifier, homeBoost) << score;
        EXPECT_EQ(home().teamBoostVO.clashAttackChanceModifier, homeBoost) << score;
        EXPECT_EQ(guest().teamBoostVO.goalChanceModifier, guestBoost) << score;
        EXPECT_EQ(guest().teamBoostVO.clashAttackChanceModifier, guestBoost) << score;
    }
}

TEST_F(Course, TheClockLoosensTheRiggingAndEndsTheTutorialForGood) {
    // Starts from values other than 1, so that each return to 1 can be told from a value that was
    // never touched.
    rules.globalPassInterceptionModifier = 0;
    rules.globalShootInterceptionModifier = 0;
    rules.globalAccuracyPassModifier = 1000;
    guest().teamBoostVO.clashAttackChanceModifier = 0;
    game.get<SessionStatsModel>().sessionStatsVO.startTutorial = true;
    tutorialSteps();

    // The clock goes up one unit at a time, as in a match, and stops just short of the first
    // change. Unit 19 must still leave the guest's modifier at 0.
    for (int unit = 1; unit <= 19; ++unit)
        match.setTimeCount(unit);
    EXPECT_EQ(guest().teamBoostVO.clashAttackChanceModifier, 0);
    match.setTimeCount(20);
    EXPECT_EQ(guest().teamBoostVO.clashAttackChanceModifier, 1);
    match.setTimeCount(30);
    EXPECT_TRUE(game.get<SessionStatsModel>().sessionStatsVO.startTutorial);
    EXPECT_EQ(rules.globalAccuracyPassModifier, 1000);

    // The first unit after the half resets the three global rules and clears the start flag, while
    // unit 30 still left them alone.
    match.setTimeCount(31);
    EXPECT_EQ(rules.globalPassInterceptionModifier, 1);
    EXPECT_EQ(rules.globalShootInterceptionModifier, 1);
    EXPECT_EQ(rules.globalAccuracyPassModifier, 1);
    EXPECT_FALSE(game.get<SessionStatsModel>().sessionStatsVO.startTutorial);
    for (int unit = 32; unit <= 60; ++unit)
        match.setTimeCount(unit);

    // The list must match in full and in order, so a step that is missing, repeated or added
    // fails. Only the beginning of each id is compared.
    EXPECT_THAT(tutorialSteps(), ElementsAre(StartsWith("TUTORIAL_MINUTE_03"), StartsWith("TUTORIAL_MINUTE_10"),
                                             StartsWith("TUTORIAL_MINUTE_20"), StartsWith("TUTORIAL_MINUTE_30"),
                                             StartsWith("TUTORIAL_MINUTE_46"), StartsWith("TUTORIAL_MINUTE_60"),
                                             StartsWith("TUTORIAL_MINUTE_80"), StartsWith("TUTORIAL_MINUTE_89")));
}

TEST_F(Course, AnAbandonedTutorialLeavesNothingForTheNextMatch) {
    // The trainer explains a failed pass, so the game is paused and in a cutscene, with rigged rules.
    rules.globalAccuracyPassModifier = 1000;
    rules.globalPassInterceptionModifier = 0;
    kick(attacker, ShootResultEnum::MISS_PASS);
    ASSERT_TRUE(interaction.isCutscene());
    bool cutsceneAnnounced = false;
    game.get<SessionStatsModel>().sessionStatsVO.startTutorial = true;
    // Connected after the cutscene has begun, so only a later change can set the flag.
    subscriptions += game.get<CutsceneStateChangedSignal>().connect([&](bool) { cutsceneAnnounced = true; });
    tutorialSteps();

    match.currentMatchVO.scoreVO = {1, 0};
    game.get<TutorialEndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::ABORT});

    EXPECT_FALSE(interaction.isCutscene());
    // The cutscene state is cleared without its signal, while the resume signal is still sent once
    // to match the pause.
    EXPECT_FALSE(cutsceneAnnounced) << "no play is resumed by the trainer's going";
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL), 0u);
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 0u);
    EXPECT_EQ(rules.globalAccuracyPassModifier, 1);
    EXPECT_EQ(rules.globalPassInterceptionModifier, 1);
    EXPECT_FALSE(game.get<SessionStatsModel>().sessionStatsVO.startTutorial);
    const std::vector<TrackEventVO> events = game.takeEvents();
    const auto abort = std::ranges::find_if(
        events, [](const TrackEventVO& e) { return e.eventID.starts_with("TUTORIAL_MATCH_ABORT"); });
    ASSERT_NE(abort, events.end());
    EXPECT_EQ(std::get<std::string>(abort->properties->at("result")), "1:0");

    // The connectors are gone: a goal leaves the boosts, a failed kick starts nothing.
    home().teamBoostVO.goalChanceModifier = 1;
    match.currentMatchVO.scoreVO = {1, 1};
    game.get<GoalShootSignal>().dispatch({});
    EXPECT_EQ(home().teamBoostVO.goalChanceModifier, 1);
    kick(attacker, ShootResultEnum::INTERCEPTED);
    // The one pause is that of the first kick.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(tutorial.activeTeaching, nullptr);
}

TEST_F(Course, SpotlightsSitOnTheirCellsAndLimitTapsToIt) {
    CameraComponent& camera = game.get<Engine>().nodes<CameraNode>().first()->camera;
    // Neither zoom nor offset is neutral, so leaving one out or mixing up a sign gives another
    // centre. A pixel at (100, 100) lands at (80 + 40, 80 - 12) = (120, 68).
    camera.setZoom(0.8);
    const Point offset{-40, 12};
    const Point CELL_MIDDLE{41.5, 48.5};
    camera.offset = offset;
    const IWorldTransformation& layout = *attacker.entity.find<IWorldTransformation>();

    game.get<ShowPlayerSpotlightSignal>().dispatch(attacker);
    const SpotlightView& spot = game.get<TutorialSpotlight>().getSpotlight();
    // A player's light is centred a third of the way down the 97 high cell, at about 32.3, and not
    // at its middle, 48.5.
    const Point pixel = layout.worldToPixel(attacker.cell()) + Point(41.5, 97.0 / 3);
    EXPECT_EQ(spot.spotCenter(), pixel * 0.8 - offset);
    // One and a half cells each way: 83 * 1.5 = 124.5 and 97 * 1.5 = 145.5. The size follows the
    // app's scale and not the camera's zoom.
    EXPECT_EQ(spot.spotSize(), (Point{124.5, 145.5}) * App::scaleFactor());
    EXPECT_THAT(*interaction.allowedTiles, ElementsAre(attacker.cell()));

    const CubePos target = cell({6, 3});
    game.get<ShowPositionSpotlightSignal>().dispatch(target);
    // The second light replaces the first. The view fetched above is read again below, so it must
    // be the same one, aimed anew.
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 1u);
    EXPECT_EQ(spot.spotCenter(), (layout.worldToPixel(target) + CELL_MIDDLE) * 0.8 - offset);
    EXPECT_EQ(spot.spotSize(), (Point{83, 83}) * App::scaleFactor());
    EXPECT_THAT(*interaction.allowedTiles, ElementsAre(target));

    // Takes away the light only. The limit on taps stays until something else lifts it.
    game.get<RemoveSpotlightSignal>().dispatch();
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 0u);
    EXPECT_THAT(*interaction.allowedTiles, ElementsAre(target)) << "taps stay limited";
}

} // namespace
} // namespace tormalo
