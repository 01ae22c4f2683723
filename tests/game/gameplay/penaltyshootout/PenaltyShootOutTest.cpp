/*
 * Runs penalty shoot-outs on a real board, with engine systems, taps and time steps, and checks
 * the score rules on their own beside them. A helper class builds the board without the match
 * screen; a test then starts the shoot-out and waits until a human may choose. From there control
 * goes round: the pair walks up, a tap picks the kicker's cell, another the keeper's dive, the
 * kick is shown, and the other side is next. Delays between these steps matter, so many tests step
 * just short of a moment or just past it. The last test plays whole shoot-outs with random taps.
 */
#include "base/engine/Camera.h"
#include "base/engine/EngineSignals.h"
#include "base/engine/PathSystems.h"
#include "base/engine/RenderSystems.h"
#include "base/engine/TileMap.h"
#include "base/layer/LayerModel.h"
#include "base/util/MathBase.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/MarkerSystems.h"
#include "game/engine/PenaltyShootOutTapBoardSystem.h"
#include "game/engine/SortLayerSystem.h"
#include "game/engine/TileViews.h"
#include "game/engine/Transformations.h"
#include "game/engine/WalkSystems.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutCommands.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using enum PlayerControllerEnum;
using Model = PenaltyShootOutModel;

// Uses whichever default transformation is set at the time of the call, so cells on the board can
// be converted only after openBoard() has set the one for matches.
CubePos cube(OffsetCoord cell) {
    return Transformations::defaultHex().toCubePos(cell);
}

OffsetCoord offset(CubePos position) {
    return Transformations::defaultHex().fromCubePos(position);
}

// The kicker's shot and the keeper's dive are chosen from the same three cells, so comparing the
// two cells tells a save from a goal.
constexpr std::array GOAL{OffsetCoord{9, 2}, OffsetCoord{8, 3}, OffsetCoord{9, 4}};

/// A match board on which a shoot-out can run, without the match screen and without the match's start.
class ShootOutBoard {
public:
    explicit ShootOutBoard(std::uint64_t seed = 1) : game({.seed = seed}) { game.skipSplash(); }

    // Call this once and before startShootOut(). The order inside matters: the match and the hex
    // transformation have to be in place before the camera, the map and the players are made from
    // them.
    void openBoard(GameModeEnum mode, PlayerControllerEnum home, PlayerControllerEnum guest) {
        using namespace SystemPriorities;

        // These two signals carry a walk from step to step along its path.
        commands.map<TweenPathStartFirstStepSignal, TweenPathStartFirstStepCommand>();
        commands.map<TweenPathStepReachedSignal, TweenPathStepReachedCommand>();

        MatchVO vo = game.get<MatchBuilder>().build(mode, {1, home}, {2, guest});
        // Set before the match begins, so that it starts out in the shoot-out state and never
        // passes through normal play.
        vo.matchState = MatchStateEnum::PENALTY_SHOOT_OUT;
        match.beginMatch(vo);

        game.get<LayerModel>().getLayer(LayerConstants::SCREENS).visible = false;
        // Clears the engine before this board's own systems and entities are added; later it would
        // take them away again.
        game.get<ClearEngineSignal>().dispatch();
        auto& container = game.get<GameContainer>();
        game.get<AddToLayerSignal>().dispatch({LayerConstants::GAME, container.shared_from_this()});
        Transformations::setDefaultHex(Transformations::CreateMatchHexTransformation());
        engine.addSystem<WorldToPixelPositionSystem>(DEFAULT);
        engine.addSystem<CameraSystem>(DEFAULT);
        // The tap system of a normal match. Starting the shoot-out exchanges it for the
        // shoot-out's own.
        engine.addSystem<TapBoardSystem>(INPUT);
        engine.addSystem<PlayerReachedTargetSystem>(DEFAULT);
        engine.addSystem<PlayerWithPathSystem>(DEFAULT);
        engine.addSystem<PlayerHasBallSystem>(INPUT);
        engine.addSystem<TileMapRenderSystem>(RENDER);
        engine.addSystem<FindLinePathSystem>(DEFAULT);
        engine.addSystem<PathTweenSystem>(DEFAULT);
        engine.addSystem<SortLayerSystem>(RENDER);
        engine.addSystem<RenderSystem>(RENDER);

        GameEntityCreator& creator = game.get<GameEntityCreator>();
        const FootballFieldVO& field = *vo.footballField;
        creator.createCamera();
        creator.createBackground(field);
        creator.createHexMap(field);
        game.get<CameraCenterRectSignal>().dispatch(Rect{-200, -100, field.pixelSize.x + 200, field.pixelSize.y + 100});
        creator.createBall(field.kickoffPoint);
        // Taken from the model and not from the local vo, so that the players belong to the match
        // that is being played.
        creator.createTeam(match.currentMatchVO.homeTeam);
        creator.createTeam(match.currentMatchVO.guestTeam);
        game.get<ResumeEngineSignal>().dispatch();
        match.setActiveTeam(match.currentMatchVO.homeTeam);
        // One frame lets the systems run over the new entities before a test looks at the board.
        game.step(GameHarness::FRAME_SECONDS);

        // Connected last, so that both counters leave out whatever building the board has set off.
        subscriptions += game.get<ShowResultSignal>().connect([this] { ++results; });
        subscriptions +=
            game.get<PenaltyScoreChangedSignal>().connect([this](const PenaltyScoreVO&) { ++barShowings; });
    }

    void startShootOut() {
        // Configuration comes first, then the line-up. A test may send the second signal again by
        // itself to line up once more.
        game.get<ConfigPenaltyShootOutSignal>().dispatch();
        game.get<PreparePenaltyShootOutSignal>().dispatch();
    }

    // Also false while there is no state at all, as before the first change.
    template <class State>
    bool isIn() {
        const APenaltyShootOutState* state = game.get<PenaltyShootOutStateModel>().currentState();
        return state && state->isA(typeid(State));
    }

    /// Runs until a human may choose, and says whether one may.
    bool awaitHumanChoice() {
        // A finished shoot-out ends the wait as well, or the loop would run to its limit with
        // nobody left to choose. In that case the answer is false.
        return game.stepUntil([&] { return !interaction.playerSelectionLocked || results > 0; }, 30) && results == 0;
    }

    void tapCell(OffsetCoord cell) { game.tap(cellOnScreen(game, cell)); }

    // Null when nobody stands on the cell.
    PlayerNode* playerOn(OffsetCoord cell) const { return players.getPlayerNodeByPosition(cube(cell)); }

    std::size_t tilesOnBoard() {
        return game.get<GameContainer>().getLayer(EngineLayer::LAYER_STATUS_TILES)->children().size();
    }

    // Must stay the first member: the references below are initialised from it in the order of
    // declaration.
    TestGame game;
    CommandMap& commands = game.get<CommandMap>();
    Engine& engine = game.get<Engine>();
    MatchModel& match = game.get<MatchModel>();
    PenaltyShootOutModel& shootOut = game.get<PenaltyShootOutModel>();
    UserInteractionModel& interaction = game.get<UserInteractionModel>();
    const PlayerEntityModel& players = game.get<PlayerEntityModel>();
    Subscriptions subscriptions;
    int results = 0;
    int barShowings = 0;
};

// Each test gets a board of its own with the default seed; the test still has to open it with the
// mode and controllers it needs.
struct PenaltyShootOut : testing::Test, ShootOutBoard {};

TEST(PenaltyScore, IsDecidedEarlyOnlyWhenOneSideCannotCatchUp) {
    // Two separate verdicts: unCatchable is the early end within the first five kicks, decided the
    // end after equal numbers of kicks from five on. None of the cases has both.
    struct Case {
        std::vector<bool> home;
        std::vector<bool> guest;
        bool unCatchable;
        bool decided;
    };
    const bool G = true;
    const bool M = false;
    // At 3:0 after three kicks each, two more cannot close the gap; after only two guest kicks,
    // three are left and 3:3 is possible. In the same way 4:2 with one kick to come is over and
    // 4:3 is not. From the sixth kick on, 6:5 waits for the guest's answer, while 5:6 after six
    // each is decided.
    const Case cases[] = {
        {{}, {}, false, false},
        {{G, G, G}, {M, M, M}, true, false},
        {{G, G, G}, {M, M}, false, false},
        {{G, G, G, G}, {G, G, M, M}, true, false},
        {{G, G, G, G}, {G, G, G, M}, false, false},
        {{G, G, G, G, G}, {G, G, G, G, M}, false, true},
        {{G, G, G, G, G}, {G, G, G, G, G}, false, false},
        {{G, G, G, G, G, G}, {G, G, G, G, G}, false, false},
        {{G, G, G, G, G, M}, {G, G, G, G, G, G}, false, true},
    };
    for (const Case& c : cases) {
        PenaltyScoreVO score;
        // All the home kicks are entered before the guest's: the verdict depends on the two lists,
        // not on the order in which they were filled.
        for (const bool kick : c.home)
            score.addHomeResult(kick);
        for (const bool kick : c.guest)
            score.addGuestResult(kick);
        EXPECT_EQ(score.unCatchable(), c.unCatchable) << score.homeResult() << ":" << score.guestResult();
        EXPECT_EQ(score.shootResultValid(), c.decided) << score.homeResult() << ":" << score.guestResult();
    }
}

TEST(PenaltyScore, ShowsFiveSlotsAndThenOnePairAtATime) {
    PenaltyScoreVO score;
    score.addHomeResult(true);
    score.addHomeResult(false);
    score.addGuestResult(false);
    EXPECT_EQ(score.ballsToDisplay(), 5);
    EXPECT_EQ(score.ballsToDisplayHome(), (PenaltyScoreVO::Results{true, false}));
    EXPECT_EQ(score.ballsToDisplayGuest(), (PenaltyScoreVO::Results{false}));

    // Fills both sides up to five: two and three for the home side, one and four for the guests.
    for (int kick = 0; kick < 3; ++kick)
        score.addHomeResult(true);
    for (int kick = 0; kick < 4; ++kick)
        score.addGuestResult(true);
    // Moves the display on past the five complete pairs, so one slot is shown and nothing is in it
    // yet.
    score.configureResultListIndex();
    EXPECT_EQ(score.ballsToDisplay(), 1);
    EXPECT_TRUE(score.ballsToDisplayHome().empty());

    // Only at the start of a pair of sudden death does the flag hide anything.
    score.setForceHideBalls(true);
    EXPECT_TRUE(score.forceHideBalls());
    score.addHomeResult(false);
    EXPECT_FALSE(score.forceHideBalls());
    EXPECT_EQ(score.ballsToDisplayHome(), (PenaltyScoreVO::Results{false}));
}

TEST_F(GameTest, TheBestTwoKickersShareSuddenDeath) {
    PenaltyShootOutModel& shootOut = game.get<PenaltyShootOutModel>();
    // Two steps make a pair, one kick for each side. The four kickers take pairs 0 to 3 in order,
    // then kickers 0 and 1 take turns: step 9 is in pair 4 and gives 0, step 10 in pair 5 gives 1,
    // step 12 in pair 6 gives 0 again.
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 0, 0, 1, 1, 0};
    for (int step = 0; step < std::ssize(expected); ++step) {
        shootOut.setCurrentAbsoluteStep(step);
        EXPECT_EQ(shootOut.shooterIndex(), expected[step]) << "after " << step << " kicks";
    }
}

TEST_F(PenaltyShootOut, TheFirstChangeClosesTheHeaderAndAChangeToTheSameStateDoesNothing) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    auto& header = game.get<LayerModel>().getLayer(LayerConstants::GAME_BLOCK);
    // An empty sprite is enough, since the test only asks whether the layer gets cleared.
    header.add(std::make_shared<Sprite>());
    ASSERT_EQ(header.children().size(), 1U);
    // Prepares the model directly, without the start signals, so that the state changes below are
    // the only ones.
    shootOut.prepare();

    shootOut.changeState<MoveNextFormationPenaltyShootOutState>();
    EXPECT_TRUE(header.children().empty());
    ASSERT_TRUE(isIn<MoveNextFormationPenaltyShootOutState>());
    const APenaltyShootOutState* state = game.get<PenaltyShootOutStateModel>().currentState();
    // The address of a state alone would not prove much, as a new object could get the same one. A
    // state entered again would also show the score bar again.
    const int showings = barShowings;

    shootOut.changeState<MoveNextFormationPenaltyShootOutState>();
    EXPECT_EQ(game.get<PenaltyShootOutStateModel>().currentState(), state);
    EXPECT_EQ(barShowings, showings);
}

TEST_F(PenaltyShootOut, LinesUpByShotAccuracyAndBringsOnTheFirstPair) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    startShootOut();

    // Both teams get the same side because both kick at the one goal.
    EXPECT_EQ(match.currentMatchVO.homeTeam.side, SideEnum::RIGHT);
    EXPECT_EQ(match.currentMatchVO.guestTeam.side, SideEnum::RIGHT);
    EXPECT_EQ(engine.findSystem<TapBoardSystem>(), nullptr);
    EXPECT_NE(engine.findSystem<PenaltyShootOutTapBoardSystem>(), nullptr);
    EXPECT_TRUE(isIn<MoveNextFormationPenaltyShootOutState>());
    EXPECT_EQ(shootOut.activeTeam(), match.getKickoffTeam().id);

    // A kicker's place in the list is also his place in the line-up, and the list runs from the
    // best shot down. Equal accuracy is allowed in either order.
    for (const auto& [kickers, cells] : {std::pair{shootOut.homeTeam, Model::HOME_TEAM_POSITIONS},
                                         std::pair{shootOut.guestTeam, Model::GUEST_TEAM_POSITIONS}}) {
        ASSERT_EQ(kickers.size(), 4U);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(offset(kickers[i]->cell()), cells[i]);
            if (i > 0) {
                EXPECT_GE(kickers[i - 1]->stats.accuracyShot, kickers[i]->stats.accuracyShot);
            }
        }
    }
    EXPECT_EQ(offset(shootOut.homeTeamKeeper->cell()), Model::HOME_TEAM_KEEPER_POSITION);
    EXPECT_EQ(offset(shootOut.guestTeamKeeper->cell()), Model::GUEST_TEAM_KEEPER_POSITION);
    EXPECT_EQ(offset(game.get<BallEntityModel>().getBall()->cell()), Model::BALL_POS);

    // Just short of the half second after which the pair sets off.
    game.step(0.45);
    EXPECT_TRUE(engine.nodes<PlayerWithPathNode>().empty()) << "the pair waits for half a second";
    ASSERT_TRUE(awaitHumanChoice());
    EXPECT_TRUE(isIn<SelectShooterPenaltyShootOutState>());
    // The kicker and the ball have to be looked up by cell, after the walk: until then the
    // shooter's spot may be empty.
    const PlayerNode* kicker = playerOn(Model::SHOOTER_POSITION);
    ASSERT_NE(kicker, nullptr);
    EXPECT_EQ(kicker->team.id, shootOut.activeTeam());
    EXPECT_TRUE(kicker->holdsBall());
    EXPECT_TRUE(match.isActiveTeam(kicker->team.id)) << "the kicker's side acts once he has the ball";
    EXPECT_TRUE(playerOn(Model::KEEPER_POSITION)->isKeeper());
}

TEST_F(PenaltyShootOut, APenaltiesOnlyMatchKeepsItsHeaderOverTheOneWalkUpAndGoesOnWhenThePairHasArrived) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    auto& header = game.get<LayerModel>().getLayer(LayerConstants::GAME_BLOCK);
    header.add(std::make_shared<Sprite>());
    startShootOut();
    // Read after the start, which may show the bar itself; from here to the kicker's choice no
    // further showing is expected.
    const int showings = barShowings;
    game.step(0.6);
    ASSERT_FALSE(engine.nodes<PlayerWithPathNode>().empty());
    EXPECT_EQ(header.children().size(), 1U) << "the header is read over the walk-up";

    // Stops at the first frame without a walker, so the checks below see the very moment of
    // arrival. The header goes and the next state comes within that frame.
    ASSERT_TRUE(game.stepUntil([&] { return engine.nodes<PlayerWithPathNode>().empty(); }, 10));
    EXPECT_TRUE(header.children().empty());
    EXPECT_TRUE(isIn<SelectShooterPenaltyShootOutState>()) << "no second walk-up";
    EXPECT_EQ(barShowings, showings);
    game.step(0.25);
    EXPECT_FALSE(interaction.playerSelectionLocked) << "the goal tiles come a fifth of a second after the arrival";
}

TEST_F(PenaltyShootOut, AfterADrawnMatchThePlayersWalkToTheLineUpFirst) {
    openBoard(GameModeEnum::HOTSEAT, HUMAN, HUMAN);
    startShootOut();
    // In this mode the walk to the line-up begins with the start itself, and the formation state
    // has to wait until it is over.
    EXPECT_FALSE(engine.nodes<PlayerWithPathNode>().empty());
    EXPECT_FALSE(isIn<MoveNextFormationPenaltyShootOutState>());
    ASSERT_TRUE(awaitHumanChoice());
    EXPECT_TRUE(isIn<SelectShooterPenaltyShootOutState>());
}

TEST_F(PenaltyShootOut, AfterADrawnMatchWithEverybodyInPlaceItGoesOnAtOnce) {
    openBoard(GameModeEnum::HOTSEAT, HUMAN, HUMAN);
    startShootOut();
    // Stops as soon as nobody walks, before the first pair leaves for the goal, so that everybody
    // still stands in line.
    ASSERT_TRUE(game.stepUntil([&] { return engine.nodes<PlayerWithPathNode>().empty(); }, 10));
    const int showings = barShowings;

    // Once more, with everybody in line already.
    game.get<PreparePenaltyShootOutSignal>().dispatch();
    EXPECT_TRUE(engine.nodes<PlayerWithPathNode>().empty());
    EXPECT_TRUE(isIn<MoveNextFormationPenaltyShootOutState>());
    EXPECT_EQ(barShowings, showings + 2) << "as the formation is entered anew, and with the new score";
    EXPECT_TRUE(awaitHumanChoice());
}

TEST_F(PenaltyShootOut, AKickIsAGoalUnlessTheKeeperDivesToItsCell) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    startShootOut();
    int goals = 0;
    // Shot and dive differ in the first and third pair and agree in the second and fourth, so two
    // of the four kicks are goals.
    for (const auto& [shot, dive] : {std::pair{GOAL[1], GOAL[0]}, std::pair{GOAL[2], GOAL[2]},
                                     std::pair{GOAL[0], GOAL[2]}, std::pair{GOAL[0], GOAL[0]}}) {
        ASSERT_TRUE(awaitHumanChoice());
        // Has to be read before the taps, because the other side is active once the kick is over.
        const int kickerTeam = shootOut.activeTeam();
        const MatchVO& vo = match.currentMatchVO;
        // Both sides are summed, as the kicking side changes with each round and only the growth
        // by one or none matters.
        const int kicksBefore = static_cast<int>(vo.scoreVO.home + vo.scoreVO.guest);
        tapCell(shot);
        EXPECT_TRUE(isIn<SelectKeeperPenaltyShootOutState>());
        // The keeper's tiles come with a delay; the dive can be tapped only after it.
        game.step(0.3);
        EXPECT_EQ(tilesOnBoard(), 4U) << "three keeper's tiles and the mark under him";
        tapCell(dive);
        EXPECT_TRUE(isIn<ShootPenaltyShootOutState>());
        EXPECT_EQ(tilesOnBoard(), 0U);
        EXPECT_TRUE(interaction.playerSelectionLocked);

        ASSERT_TRUE(game.stepUntil([&] { return !isIn<ShootPenaltyShootOutState>(); }, 10));
        // The expected result comes from the tapped cells alone and is then compared with the
        // score of the match.
        const bool isGoal = shot != dive;
        goals += isGoal;
        EXPECT_EQ(static_cast<int>(vo.scoreVO.home + vo.scoreVO.guest), kicksBefore + isGoal);
        EXPECT_EQ(shootOut.activeTeam(), vo.getOppositeTeamById(kickerTeam).id);
    }
    EXPECT_EQ(shootOut.scoreVO.homeResult() + shootOut.scoreVO.guestResult(), goals);
    EXPECT_EQ(shootOut.currentAbsoluteStep(), 4);
}

TEST_F(PenaltyShootOut, TapsOffTheFreeGoalCellsOrWhileLockedAreIgnored) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    startShootOut();
    // The pair is on its way by now and the choice still locked, so even a proper goal cell must
    // not count.
    game.step(0.6);
    tapCell(GOAL[0]);
    EXPECT_TRUE(isIn<MoveNextFormationPenaltyShootOutState>()) << "during the walk-up";

    ASSERT_TRUE(awaitHumanChoice());
    // The keeper's own cell and two cells away from the goal: the choice is open, but none of them
    // is a valid target.
    tapCell(Model::KEEPER_POSITION);
    tapCell({0, 3});
    tapCell({5, 3});
    EXPECT_TRUE(isIn<SelectShooterPenaltyShootOutState>());

    // A goal cell on which somebody stands does not count either.
    PlayerNode& keeper = *playerOn(Model::KEEPER_POSITION);
    // Puts the keeper onto a goal cell without a walk; the frame after it lets the systems run
    // before the tap.
    keeper.worldPosition.fromVector3D(cube(GOAL[1]));
    game.step(GameHarness::FRAME_SECONDS);
    tapCell(GOAL[1]);
    EXPECT_TRUE(isIn<SelectShooterPenaltyShootOutState>());
    // A free goal cell still works, which shows that the earlier taps were refused for their cells
    // and not because taps had stopped arriving.
    tapCell(GOAL[2]);
    EXPECT_TRUE(isIn<SelectKeeperPenaltyShootOutState>());
    EXPECT_EQ(offset(shootOut.shootPosition), GOAL[2]);
}

TEST_F(PenaltyShootOut, TheKickersQuickSecondTapIsNotTheDive) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, HUMAN, HUMAN);
    startShootOut();
    ASSERT_TRUE(awaitHumanChoice());
    tapCell(GOAL[0]);
    // The second tap comes with no time in between, the third after a tenth of a second. Neither
    // may count as the dive or move the chosen shot.
    tapCell(GOAL[0]);
    game.step(0.1);
    tapCell(GOAL[1]);
    EXPECT_TRUE(isIn<SelectKeeperPenaltyShootOutState>()) << "the keeper's tiles are not there yet";
    EXPECT_EQ(offset(shootOut.shootPosition), GOAL[0]);

    // Three tenths have now passed since the shot was chosen and the tiles are there. Diving to
    // the same cell makes it a save.
    game.step(0.2);
    tapCell(GOAL[0]);
    ASSERT_TRUE(isIn<ShootPenaltyShootOutState>());
    // Well into the kick no tiles may turn up late and no choice may open again.
    game.step(0.5);
    EXPECT_EQ(tilesOnBoard(), 0U);
    EXPECT_TRUE(interaction.playerSelectionLocked);
    ASSERT_TRUE(game.stepUntil([&] { return !isIn<ShootPenaltyShootOutState>(); }, 10));
    EXPECT_EQ(shootOut.scoreVO.homeResult() + shootOut.scoreVO.guestResult(), 0) << "a save";
}

TEST_F(PenaltyShootOut, AgainstTheComputerEveryHumanTapStartsTheKick) {
    openBoard(GameModeEnum::PENALTY_SHOOT_OUT_AI, HUMAN, AI);
    startShootOut();
    const auto isGoalCell = [](CubePos position) { return std::ranges::count(GOAL, offset(position)) == 1; };
    for (int kick = 0; kick < 2; ++kick) {
        // Neither position may be left over from the kick before. The corner is no goal cell, so
        // the checks below pass only if both were chosen anew.
        shootOut.shootPosition = shootOut.jumpPosition = cube({0, 0});
        ASSERT_TRUE(awaitHumanChoice());
        // The human is the home side. As the sides alternate, two rounds let him kick once and
        // keep goal once, each time with a single tap.
        const bool isKicking = shootOut.activeTeam() == match.currentMatchVO.homeTeam.id;
        EXPECT_EQ(isIn<SelectShooterPenaltyShootOutState>(), isKicking);
        EXPECT_EQ(tilesOnBoard(), 4U) << "the human's three tiles and the mark under his player";
        tapCell(GOAL[1]);
        EXPECT_TRUE(isIn<ShootPenaltyShootOutState>());
        // The human's tap sets the shot when he kicks and the dive when he keeps; the other
        // position must be a goal cell picked by the computer.
        EXPECT_EQ(offset(isKicking ? shootOut.shootPosition : shootOut.jumpPosition), GOAL[1]);
        EXPECT_TRUE(isGoalCell(isKicking ? shootOut.jumpPosition : shootOut.shootPosition)) << "the computer's choice";
        ASSERT_TRUE(game.stepUntil([&] { return !isIn<ShootPenaltyShootOutState>(); }, 10));
    }
}

class SeededShootOut : public testing::TestWithParam<std::uint64_t> {};

// Each side is a human or the computer, and the humans tap goal cells at random moments, twice in a row at times.
TEST_P(SeededShootOut, EndsWithAScoreThatTheKicksAddUpTo) {
    const std::uint64_t seed = GetParam();
    ShootOutBoard board(seed);
    // Seeds 1 to 8 cover every pairing: 2, 4 and 8 are two humans, 3 is the computer on both
    // sides, 6 has it at home only, and 1, 5 and 7 as the guest only.
    board.openBoard(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, seed % 3 == 0 ? AI : HUMAN, seed % 2 ? AI : HUMAN);
    std::vector<bool> kicks;
    board.subscriptions += board.game.get<ShootDonePenaltyShootOutSignal>().connect(
        [&](const ShootDonePenaltyShootOutVO& kick) { kicks.push_back(kick.success); });
    board.startShootOut();
    // The cap turns a shoot-out that never ends into a failed check instead of an endless loop.
    for (int moment = 0; moment < 3000 && board.results == 0; ++moment) {
        // Waits of up to two thirds of a second fall before, into and after the delays, so taps
        // also arrive while the choice is locked.
        board.game.step(MathBase::rand(0, 40) / 60.0);
        const int taps = MathBase::rand(0, 2);
        for (int tap = 0; tap < taps; ++tap)
            board.tapCell(GOAL[MathBase::rand(0, 2)]);
    }
    ASSERT_EQ(board.results, 1);
    // Three seconds more, to make sure that the result is not announced a second time.
    board.game.step(3);
    EXPECT_EQ(board.results, 1);

    const PenaltyScoreVO& score = board.shootOut.scoreVO;
    EXPECT_TRUE(score.shootResultValid() || score.unCatchable());
    // Three goals against three misses is the quickest end. After five kicks, 3:0 still leaves the
    // other side three tries and a possible 3:3.
    EXPECT_GE(kicks.size(), 6U) << "no side can be out of reach sooner";
    // Three records have to agree: the kicks as they were signalled, the shoot-out's own score and
    // the score of the match.
    EXPECT_EQ(score.homeResult() + score.guestResult(), std::ranges::count(kicks, true));
    const ScoreVO& matchScore = board.match.currentMatchVO.scoreVO;
    EXPECT_EQ(matchScore.home, score.homeResult());
    EXPECT_EQ(matchScore.guest, score.guestResult());
}

// The upper end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededShootOut, testing::Range<std::uint64_t>(1, 9));

} // namespace
} // namespace tormalo
