/*
 * Checks where a player may walk and where the loser of a clash is moved. The fixture puts the
 * match into its first regular half with the home side active and parks the field players in two
 * corners, so that a test starts with a clear middle and places just the players it needs.
 * Expected walking ranges come from outfield(), which knows the pitch but not the players, and are
 * compared without regard to order.
 */
#include "base/engine/HexCubeHelper.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using HexCubeHelper::getHexDistanceByCubePos;
using testing::UnorderedElementsAreArray;
using Cubes = std::vector<CubePos>;

/// Everybody waits in a corner of the pitch, the home side in the top left and the guest in the bottom right, while
/// the home side is to act.
struct MoveRanges : GameTest {
    RulesModel& rules = game.get<RulesModel>();
    const MoveRulesModel& moveRules = game.get<MoveRulesModel>();
    MatchModel& match = game.get<MatchModel>();
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    // Has to stay last: showBoard() uses match and players, and members are initialised in the
    // order of their declaration.
    const FootballFieldVO& field = showBoard();

    const FootballFieldVO& showBoard() {
        tormalo::showBoard(game, 1, 2);
        match.currentMatchVO.matchState = MatchStateEnum::REGULAR_FIRST;
        match.setActiveTeam(match.currentMatchVO.homeTeam);
        // Keepers are left where the board put them; the others share one cell per side.
        for (PlayerNode* player : players.getAllPlayers())
            if (!player->isKeeper())
                put(*player, player->team.id == home() ? OffsetCoord{1, 0} : OffsetCoord{8, 6});
        return *match.currentMatchVO.footballField;
    }

    int home() const { return match.currentMatchVO.homeTeam.id; }
    int guest() const { return match.currentMatchVO.guestTeam.id; }

    PlayerNode& withRole(int teamId, RolePositionEnum position) {
        for (PlayerNode* player : players.getPlayersByTeam(teamId))
            if (player->player.rolePosition == position)
                return *player;
        throw std::logic_error("no such player");
    }

    // Sets the position without checking it, so players may share a cell or stand where no move
    // would take them.
    static void put(PlayerNode& player, OffsetCoord cell) {
        player.worldPosition.fromVector3D(HexOddRHelper::toCubePos(cell));
    }
    static void put(PlayerNode& player, CubePos cell) { player.worldPosition.fromVector3D(cell); }

    /// The outfield cells around the centre, from `from` cells to `to` cells away.
    Cubes outfield(CubePos center, int from, int to) const {
        Cubes cells;
        // With from at 1 the centre is left out, and equal bounds give a single ring.
        for (const CubePos cell : HexCubeHelper::getArea(center, to))
            if (getHexDistanceByCubePos(center, cell) >= from && field.isOutfield(cell))
                cells.push_back(cell);
        return cells;
    }
};

TEST_F(MoveRanges, AFieldPlayerWalksWithinHisRadiusOntoOpponentsButNotTeamMatesOrGoals) {
    PlayerNode& attacker = withRole(home(), RolePositionEnum::ATTACKER);
    PlayerNode& defender = withRole(home(), RolePositionEnum::DEFENDER);
    put(attacker, OffsetCoord{4, 3});
    put(defender, OffsetCoord{5, 4});
    Cubes defenderRange = outfield(defender.cell(), 1, 2);
    // outfield() ignores players, so the team-mate's cell is taken out by hand: 6 + 12 cells
    // within two steps, less one.
    std::erase(defenderRange, attacker.cell());
    EXPECT_THAT(moveRules.getPossibleMovesComponent(defender).fields, UnorderedElementsAreArray(defenderRange));
    EXPECT_EQ(defenderRange.size(), 17U) << "18 less the team-mate's";

    PlayerNode& opponent = withRole(guest(), RolePositionEnum::DEFENDER);
    put(opponent, OffsetCoord{4, 1});
    // Back in the corner, five cells from the attacker, the defender no longer takes a cell out of
    // the range of three: 6 + 12 + 18 = 36.
    put(defender, OffsetCoord{1, 0});
    const Cubes range = moveRules.getPossibleMovesComponent(attacker).fields;
    EXPECT_THAT(range, UnorderedElementsAreArray(outfield(attacker.cell(), 1, 3)));
    EXPECT_EQ(range.size(), 36U);
    EXPECT_TRUE(std::ranges::count(range, opponent.cell()));

    put(attacker, field.goalRight[1] + HexCubeHelper::DIRECTIONS[3]);
    for (const CubePos cell : moveRules.getPossibleMovesComponent(attacker).fields)
        EXPECT_TRUE(field.isOutfield(cell)) << "never into a goal";

    // In this mode only the cells at the full distance count, not those on the way. The area
    // checks above need the mode as loaded, so the switch comes after them.
    rules.playerMoveMode = PlayerMoveModeEnum::RING;
    put(attacker, OffsetCoord{4, 3});
    EXPECT_THAT(moveRules.getPossibleMovesComponent(attacker).fields,
                UnorderedElementsAreArray(outfield(attacker.cell(), 3, 3)));
}

TEST_F(MoveRanges, AKeeperStaysInHisGoalHoweverFarHeMayMove) {
    PlayerNode& keeper = players.getKeeperByTeam(home());
    put(keeper, field.goalLeft[1]);
    const Cubes others{field.goalLeft[0], field.goalLeft[2]};
    EXPECT_THAT(moveRules.getPossibleMovesComponent(keeper).fields, UnorderedElementsAreArray(others));
    // Ten cells reach far beyond the goal, so the unchanged result shows that the goal is the
    // limit and not the distance.
    rules.keeperMoveFields = 10;
    EXPECT_THAT(moveRules.getPossibleMovesComponent(keeper).fields, UnorderedElementsAreArray(others));

    put(withRole(home(), RolePositionEnum::DEFENDER), field.goalLeft[0]);
    EXPECT_THAT(moveRules.getPossibleMovesComponent(keeper).fields, testing::ElementsAre(field.goalLeft[2]));
}

TEST_F(MoveRanges, AClashLoserStepsToTheFirstFreeNeighbourOrFurtherToHisOpponents) {
    const CubePos clash = HexOddRHelper::toCubePos({4, 3});
    EXPECT_EQ(moveRules.getFreePosAroundPoint(clash), HexOddRHelper::toCubePos({5, 4})) << "the south-east neighbour";

    // The home side is to act; its players may be joined further out, the guest's may not.
    const PlayerList homeSide = players.getPlayersByTeam(home());
    const PlayerList guestSide = players.getPlayersByTeam(guest());
    const Cubes ring = HexCubeHelper::getRing(clash, 1);
    // Fills all six neighbours: guests 0 to 2 on the even cells, home players 0 to 2 on the odd
    // ones. Index 4 of each side is thus free for the second ring.
    for (std::size_t i = 0; i < ring.size(); ++i)
        put(i % 2 ? *homeSide[i / 2 % 5] : *guestSide[i / 2 % 5], ring[i]);
    const Cubes second = HexCubeHelper::getRing(clash, 2);
    put(*guestSide[4], second[0]);
    put(*homeSide[4], second[1]);
    // The guest's cell is passed over and the home player's is taken, though the home players in
    // the first ring weren't joined.
    EXPECT_EQ(moveRules.getFreePosAroundPoint(clash), second[1]);

    // Both cells border on a goal, whose cells must not be offered as a free neighbour.
    for (const CubePos beside :
         {field.goalLeft[1] + HexCubeHelper::DIRECTIONS[0], field.goalRight[1] + HexCubeHelper::DIRECTIONS[3]}) {
        const std::optional<CubePos> step = moveRules.getFreePosAroundPoint(beside);
        ASSERT_TRUE(step);
        EXPECT_TRUE(field.isOutfield(*step));
    }
}

} // namespace
} // namespace tormalo
