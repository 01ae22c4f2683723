/*
 * Checks the markers that guide a human player on the board: path tiles, selectable and selected
 * tiles, kick targets, goal chances and the poses of players near a kick. The fixture shows a
 * board, adds the selection and path systems and gives the home side the turn. Tests then add or
 * remove components or dispatch signals, and read the result from the engine's tile nodes and the
 * players' views. The last test repeats the set-up and changes one condition per case.
 */
#include "base/engine/HexCubeHelper.h"
#include "base/engine/PathSystems.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/MarkerSystems.h"
#include "game/engine/TileViews.h"
#include "game/engine/WalkSystems.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/rules/RulesModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using HexCubeHelper::getHexDistanceByCubePos;

/// A board with its markers and walks, on which the home side, a human, is to act.
struct Indicators : GameTest {
    MatchModel& match = game.get<MatchModel>();
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    Engine& engine = game.get<Engine>();
    // The initialiser runs showBoard(), which uses match and engine, so both have to be declared
    // before this member.
    const FootballFieldVO& field = showBoard();

    const FootballFieldVO& showBoard() {
        using namespace SystemPriorities;
        tormalo::showBoard(game, 1, 2);
        kickByTestRules(game);
        engine.addSystem<PlayerSelectableSystem>(INPUT);
        engine.addSystem<PlayerSelectedSystem>(INPUT);
        engine.addSystem<PlayerIsUsefulSystem>(INPUT);
        engine.addSystem<PlayerWithPathSystem>(DEFAULT);
        engine.addSystem<FindLinePathSystem>(DEFAULT);
        match.currentMatchVO.matchState = MatchStateEnum::REGULAR_FIRST;
        match.setActiveTeam(match.currentMatchVO.homeTeam);
        return *match.currentMatchVO.footballField;
    }

    int home() const { return match.currentMatchVO.homeTeam.id; }
    int guest() const { return match.currentMatchVO.guestTeam.id; }
    PlayerNode& player(int teamId, int formationPosition) {
        return *players.getPlayersByTeam(teamId)[formationPosition];
    }

    // The pointers lead to the views in the engine's nodes, so collect them again after tiles have
    // been added or cleared.
    template <class View>
    std::vector<View*> tiles() {
        std::vector<View*> views;
        for (TileViewNode<View>& tile : engine.nodes<TileViewNode<View>>())
            views.push_back(&tile.view);
        return views;
    }
};

TEST_F(Indicators, EveryWalkShowsItsCellsOneAfterAnotherUnlessACutsceneRuns) {
    PlayerNode& walker = player(home(), 4);
    const CubePos start = walker.cell();
    walker.entity.add<PlayerActionMoveComponent>();
    walker.entity.add<FindLinePathComponent>(HexOddRHelper::toCubePos({5, 3}));
    const auto steps = tiles<PathTileView>();
    // The path includes both ends, hence one more tile than the distance.
    ASSERT_EQ(steps.size(), std::size_t(getHexDistanceByCubePos(start, HexOddRHelper::toCubePos({5, 3})) + 1))
        << "a plain move shows its path too, its start included";
    // This offset places each check between two appearances. Tile 0 must show by 0.05 seconds and
    // tile 1 not yet; at 0.15 tile 1 must show and tile 2 not, and so on every tenth of a second.
    game.step(0.05);
    for (std::size_t step = 0; step < steps.size(); ++step, game.step(0.1)) {
        EXPECT_GT(steps[step]->scaleX, 0) << step;
        if (step + 1 < steps.size()) {
            EXPECT_EQ(steps[step + 1]->scaleX, 0) << step + 1;
        }
    }

    game.get<ClearPathSignal>().dispatch();
    EXPECT_TRUE(tiles<PathTileView>().empty());
    // The old path was cleared first, so an empty list now means that the new walk added no tiles.
    game.get<UserInteractionModel>().setCutscene(true);
    player(home(), 3).entity.add<FindLinePathComponent>(HexOddRHelper::toCubePos({5, 5}));
    EXPECT_TRUE(tiles<PathTileView>().empty());
}

TEST_F(Indicators, AHolderSeesHisTargetsFadeWithDistanceAndHisChancesOnTheGoal) {
    const CubePos aim = field.goalRight.front();
    PlayerNode& holder = player(home(), 4);
    // There is no break, so the holder ends up on the last outfield cell of the ring, two cells
    // from the aim.
    for (const CubePos cell : HexCubeHelper::getRing(aim, 2))
        if (field.isOutfield(cell))
            holder.worldPosition.fromVector3D(cell);
    holder.entity.get<StatsComponent>().accuracyShot = 80;
    PlayerNode& keeper = players.getKeeperByTeam(guest());
    keeper.worldPosition.fromVector3D(field.goalRight[1]);
    keeper.entity.get<StatsComponent>().clashPower = 70;
    ASSERT_EQ(getHexDistanceByCubePos(keeper.cell(), aim), 1);
    giveBall(game, holder);
    holder.entity.add<PlayerSelectableComponent>();
    holder.entity.add<SelectedComponent>();

    // Gathers the distinct alphas for each distance. A set with a single value shows that all
    // targets equally far away are equally faded.
    std::map<int, std::set<double>> alphasByDistance;
    for (const TargetTileViewNode& target : engine.nodes<TargetTileViewNode>())
        alphasByDistance[getHexDistanceByCubePos(holder.cell(), target.entity.get<WorldPositionComponent>())].insert(
            target.view.alpha);
    // This comes before the lookups because operator[] would add any missing distance and falsify
    // the size. Four entries mean targets at distances 1 to 4.
    EXPECT_EQ(alphasByDistance.size(), 4U);
    EXPECT_THAT(alphasByDistance[1], testing::ElementsAre(testing::DoubleEq(0.85)));
    EXPECT_THAT(alphasByDistance[4], testing::ElementsAre(testing::DoubleEq(0.5)));
    EXPECT_EQ(tiles<SelectedTileView>().size(), 1U);
    EXPECT_TRUE(tiles<SelectableTileView>().empty());
    game.step(0.5);
    // 80 x 0.8 is 64, and 64 / (64 + 70) is 0.478, shown as 48%.
    EXPECT_TRUE(game.shows("48%")) << "80 x 0.8 against 70";
}

// Most of the action lies along row 2, where the distance is the difference in columns. From the
// holder in column 1, the blocker is 2 cells away, the opponent beyond reach 5 and the far mate 6.
TEST_F(Indicators, TeamMatesInReachStandToAttentionAndOpponentsInTheWayOfAKickBlock) {
    const auto place = [](PlayerNode& player, OffsetCoord cell) {
        player.worldPosition.fromVector3D(HexOddRHelper::toCubePos(cell));
    };
    PlayerNode& holder = player(home(), 4);
    PlayerNode& farMate = player(home(), 3);
    PlayerNode& nearMate = player(home(), 2);
    place(holder, {1, 2});
    place(farMate, {7, 2});
    place(nearMate, {2, 4});
    place(player(home(), 1), {1, 5});
    PlayerNode& inTheWay = player(guest(), 4);
    PlayerNode& beyondReach = player(guest(), 3);
    PlayerNode& besideTheLine = player(guest(), 2);
    place(inTheWay, {3, 2});
    place(beyondReach, {6, 2});
    // Just as many columns from the holder as the blocker, but two rows off the line, so being
    // close is not enough to make him block.
    place(besideTheLine, {3, 0});
    place(player(guest(), 1), {8, 6});
    giveBall(game, holder);
    holder.entity.add<PlayerSelectableComponent>();
    holder.entity.add<SelectedComponent>();

    EXPECT_TRUE(nearMate.entity.has<PlayerIsUsefulComponent>());
    EXPECT_EQ(nearMate.view.animationName(), "idle_attention");
    EXPECT_FALSE(farMate.entity.has<PlayerIsUsefulComponent>()) << "beyond the kick's reach";
    EXPECT_FALSE(players.getKeeperByTeam(home()).entity.has<PlayerIsUsefulComponent>()) << "in reach, in his goal";
    EXPECT_EQ(inTheWay.view.animationName(), "idle_block_possible");
    // The holder stands in column 1 and the blocker in column 3, so facing him means looking left.
    EXPECT_EQ(inTheWay.view.dir(), DirectionConstants::LEFT) << "facing the holder";
    EXPECT_EQ(beyondReach.view.animationName(), "idle");
    EXPECT_EQ(besideTheLine.view.animationName(), "idle");

    // Removing the component must undo both effects, the mate's attention and the opponent's
    // block.
    holder.entity.remove<SelectedComponent>();
    EXPECT_FALSE(nearMate.entity.has<PlayerIsUsefulComponent>());
    EXPECT_EQ(inTheWay.view.animationName(), "idle") << "the deselection ends the pose";
}

// With the ball at the keeper there is nobody to choose, so the signal skips the selectable marks
// and goes straight to the selected tile and the kick targets.
TEST_F(Indicators, AHumanKeeperWithTheBallIsSelectedAtOnce) {
    PlayerNode& keeper = players.getKeeperByTeam(home());
    giveBall(game, keeper);
    game.get<ShowSelectablePlayerSignal>().dispatch();
    EXPECT_TRUE(keeper.entity.has<SelectedComponent>());
    EXPECT_TRUE(tiles<SelectableTileView>().empty());
    EXPECT_EQ(tiles<SelectedTileView>().size(), 1U);
    EXPECT_FALSE(tiles<TargetTileView>().empty());
}

TEST_F(Indicators, NobodyIsMarkedSelectableWhenNoHumanIsToAct) {
    game.get<ShowSelectablePlayerSignal>().dispatch();
    // The counter-check: with a human to act, the same signal marks all five players. Without it
    // the empty lists below would prove little.
    EXPECT_EQ(tiles<SelectableTileView>().size(), 5U);

    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"the computer's turn", [&] { match.currentMatchVO.homeTeam.playerController = PlayerControllerEnum::AI; }},
        {"a cutscene", [&] { game.get<UserInteractionModel>().setCutscene(true); }},
        {"the turn's last action", [&] { match.setActionsMade(game.get<RulesModel>().actionsPerTurn); }},
        {"the final whistle", [&] { match.currentMatchVO.matchState = MatchStateEnum::GAME_OVER; }},
        {"the shoot-out", [&] { match.currentMatchVO.matchState = MatchStateEnum::PENALTY_SHOOT_OUT; }},
    };
    for (const auto& [name, change] : cases) {
        // Brings back regular play with the home side to act, so that the change below is what
        // keeps the marks away.
        showBoard();
        // Whatever the set-up marked is cleared, as the end of a turn or the start of a cutscene clears it.
        game.get<ClearSelectablePlayerSignal>().dispatch();
        change();
        game.get<ShowSelectablePlayerSignal>().dispatch();
        EXPECT_TRUE(tiles<SelectableTileView>().empty()) << name;
        // Checked apart from the tiles, since a player could stay selectable without a visible
        // mark.
        EXPECT_TRUE(players.getSelectablePlayers().empty()) << name;
    }
}

} // namespace
} // namespace tormalo
