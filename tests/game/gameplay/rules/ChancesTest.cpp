/*
 * Checks the odds of passes, interceptions, goals and clashes, and the cells that a kick may
 * reach. The fixture shows a board in a game and keeps references into it, so that a test can move
 * players or change modifiers in place and the rules models see it on the next call. Outcomes are
 * random, so the tests compare the exact chance and hold an outcome against the roll reported
 * beside it.
 */
#include "base/engine/HexCubeHelper.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/ClashRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using HexCubeHelper::getHexDistanceByCubePos;

/// Draws often enough that every roll from 1 to 100 comes up.
constexpr int DRAWS = 2000;

struct Chances : GameTest {
    RulesModel& rules = game.get<RulesModel>();
    const ShootRulesModel& shootRules = game.get<ShootRulesModel>();
    MatchVO& match = game.get<MatchModel>().currentMatchVO;
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    // Members are initialised in the order of their declaration, and showBoard() reads match, so
    // this one has to stay below it.
    const FootballFieldVO& field = showBoard();

    const FootballFieldVO& showBoard() {
        tormalo::showBoard(game, 1, 2);
        kickByTestRules(game);
        return *match.footballField;
    }

    PlayerNode& homePlayer(int formationPosition) {
        return *players.getPlayersByTeam(match.homeTeam.id)[formationPosition];
    }
    PlayerNode& guestKeeper() { return players.getKeeperByTeam(match.guestTeam.id); }

    /// A goal cell of the guest's goal and the cells the guest keeper stands on to be that far from it.
    std::pair<CubePos, CubePos> aimAndKeeperAt(int keeperDistance) const {
        // The first matching pair in the goal's order is taken; a distance of 0 gives the same
        // cell twice.
        for (const CubePos aim : field.goalRight)
            for (const CubePos keeper : field.goalRight)
                if (getHexDistanceByCubePos(aim, keeper) == keeperDistance)
                    return {aim, keeper};
        throw std::logic_error("no such goal cells");
    }

    /// A cell of the pitch that many cells from the aimed one.
    CubePos cellAt(CubePos aim, int distance) const {
        for (const CubePos cell : HexCubeHelper::getRing(aim, distance))
            if (field.isOutfield(cell))
                return cell;
        throw std::logic_error("no such cell");
    }
};

TEST_F(Chances, APassIsSurerTheShorterItIsAndNeverCertain) {
    struct Case {
        double accuracy;
        int distance;
        int effective;
    };
    // The expected values fit a factor of 1.15 at one cell that falls by 0.05 with each further
    // cell, with the fraction dropped: 75 * 1.1 = 82.5 gives 82, and 95 * 1.15 = 109.25 is held at
    // 100.
    for (const auto [accuracy, distance, effective] :
         {Case{80, 1, 92}, {75, 2, 82}, {62, 3, 65}, {70, 4, 70}, {80, 5, 76}, {95, 1, 100}, {1, 4, 1}}) {
        std::set<bool> outcomes;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const PassAccuracyChanceVO pass = shootRules.getPassAccuracyChanceVO(accuracy, distance);
            ASSERT_EQ(pass.effectiveAccuracy, effective) << accuracy << " over " << distance;
            ASSERT_TRUE(pass.roll >= 1 && pass.roll <= 100);
            // The strict comparison is why no pass is certain: at an effective accuracy of 100, a
            // roll of 100 still fails.
            ASSERT_EQ(pass.isSuccessful, pass.roll < effective) << "a roll equal to the accuracy fails";
            outcomes.insert(pass.isSuccessful);
        }
        // Both outcomes must turn up, save at an effective accuracy of 1, where even the lowest
        // roll isn't below it. At 100 only one roll in a hundred fails, hence the many draws.
        EXPECT_EQ(outcomes.size(), effective > 1 ? 2U : 1U) << accuracy << " over " << distance;
    }
}

TEST_F(Chances, AnInterceptionIsHalfAsLikelyOnAShotAndNoneWithoutModifiers) {
    EXPECT_EQ(shootRules.getInterceptionChanceVO(85, false).interceptionChance, 85);
    // Half of 85 is 42.5, and the fraction is dropped.
    EXPECT_EQ(shootRules.getInterceptionChanceVO(85, true).interceptionChance, 42);
    const InterceptionChanceVO draw = shootRules.getInterceptionChanceVO(85, false);
    EXPECT_EQ(draw.isSuccessful, draw.roll < 85);

    // Changed on the shared rules only after the checks that rely on the loaded modifiers. At
    // zero, even a full chance of 100 must never succeed.
    rules.globalPassInterceptionModifier = 0;
    rules.globalShootInterceptionModifier = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ASSERT_FALSE(shootRules.getInterceptionChanceVO(100, false).isSuccessful);
        ASSERT_FALSE(shootRules.getInterceptionChanceVO(100, true).isSuccessful);
    }
}

TEST_F(Chances, AGoalWeighsTheShotsDistanceAgainstTheKeepers) {
    struct Case {
        int shooterDistance;
        int keeperDistance;
        double realAccuracy;
        double realKeeper;
        // The accuracy's share of both weighted values: 81 becomes 64.8 two cells from the aim, 85
        // stays 85 one cell from it, and 64.8 / (64.8 + 85) = 64.8 / 149.8. A keeper on the aimed
        // cell counts twentyfold, 85 * 20 = 1700.
        double chance;
    };
    // The rules file has a shooter's factor for each distance that a kick reaches; beyond them the last one holds.
    for (const auto [shooterDistance, keeperDistance, realAccuracy, realKeeper, chance] :
         {Case{2, 1, 64.8, 85, 64.8 / 149.8},
          {2, 0, 64.8, 1700, 64.8 / 1764.8},
          {1, 2, 81, 51, 81.0 / 132},
          {4, 1, 8.1, 85, 8.1 / 93.1},
          {5, 1, 8.1, 85, 8.1 / 93.1},
          {6, 1, 8.1, 85, 8.1 / 93.1}}) {
        const auto [aim, keeperCell] = aimAndKeeperAt(keeperDistance);
        PlayerNode& shooter = homePlayer(4);
        shooter.worldPosition.fromVector3D(cellAt(aim, shooterDistance));
        // Fixed here, like the keeper's power below, since the table's numbers are worked out from
        // 81 and 85 and not from the teams' own stats.
        shooter.entity.get<StatsComponent>().accuracyShot = 81;
        guestKeeper().worldPosition.fromVector3D(keeperCell);
        guestKeeper().entity.get<StatsComponent>().clashPower = 85;

        const GoalChanceVO goal = shootRules.getGoalChanceVO(shooter, aim);
        EXPECT_EQ(goal.distanceShooterToTarget, unsigned(shooterDistance));
        EXPECT_EQ(goal.distanceKeeperToTarget, unsigned(keeperDistance));
        EXPECT_DOUBLE_EQ(goal.realAccuracyShot, realAccuracy);
        EXPECT_DOUBLE_EQ(goal.realKeeperClashPower, realKeeper);
        EXPECT_DOUBLE_EQ(goal.winChance, chance) << shooterDistance << " cells from the aim";
        EXPECT_EQ(goal.willBeAGoal, goal.roll < goal.winChance);
    }
}

// The last argument decides whether the home team's goalChanceModifier counts; left out, the
// chance keeps its plain value whatever the modifier is.
TEST_F(Chances, OnlyAPlayedShotTakesTheTeamsModifier) {
    const auto [aim, keeperCell] = aimAndKeeperAt(1);
    PlayerNode& shooter = homePlayer(4);
    shooter.worldPosition.fromVector3D(cellAt(aim, 2));
    guestKeeper().worldPosition.fromVector3D(keeperCell);
    const double plain = shootRules.getGoalChanceVO(shooter, aim).winChance;
    // The stats are the team's own here, so the plain chance is only bounded: from above 0.01, the
    // modifier of 100 takes it past 1, and the last loop can demand a goal on each draw.
    ASSERT_GT(plain, 0.01);

    match.homeTeam.teamBoostVO.goalChanceModifier = 0;
    EXPECT_EQ(shootRules.getGoalChanceVO(shooter, aim, true).winChance, 0);
    EXPECT_DOUBLE_EQ(shootRules.getGoalChanceVO(shooter, aim).winChance, plain);
    match.homeTeam.teamBoostVO.goalChanceModifier = 100;
    for (int draw = 0; draw < DRAWS; ++draw)
        ASSERT_TRUE(shootRules.getGoalChanceVO(shooter, aim, true).willBeAGoal);
}

TEST_F(Chances, AClashIsTheShareOfTheAttackersPowerTimesHisModifier) {
    const ClashRulesModel clashRules;
    EXPECT_DOUBLE_EQ(clashRules.getClashChanceVO(60, 60).attackerWinChance, 0.5);
    EXPECT_DOUBLE_EQ(clashRules.getClashChanceVO(90, 30).attackerWinChance, 0.75);
    // 90 / (90 + 30) = 0.75, doubled to 1.5: the chance isn't capped at 1.
    EXPECT_DOUBLE_EQ(clashRules.getClashChanceVO(90, 30, 2).attackerWinChance, 1.5);
    for (int draw = 0; draw < DRAWS; ++draw) {
        ASSERT_FALSE(clashRules.getClashChanceVO(100, 1, 0).attackerWins);
        // 1 / (1 + 99) * 100 comes to 1, which is enough to win each time because a roll stays
        // below 1. With a modifier of 0, as above, no roll is below the chance.
        ASSERT_TRUE(clashRules.getClashChanceVO(1, 99, 100).attackerWins);
        const ClashChanceVO clash = clashRules.getClashChanceVO(60, 40);
        ASSERT_TRUE(clash.roll >= 0 && clash.roll < 1);
        ASSERT_EQ(clash.attackerWins, clash.roll < clash.attackerWinChance);
    }
}

TEST_F(Chances, AKickReachesThePitchAroundTheKickerButNotHisOwnEmptyGoal) {
    const auto inRangeOf = [&](const PlayerNode& kicker) {
        std::vector<CubePos> expected;
        // Keeps the order of getArea(), because the comparison below is between vectors and so
        // depends on the order too.
        for (const CubePos cell : HexCubeHelper::getArea(kicker.cell(), rules.playerShootFields))
            if (field.contains(cell) && cell != kicker.cell() &&
                !(field.isGoalForSide(cell, SideEnum::RIGHT) && !players.isAtLeastOnePlayerOnPosition(cell)))
                expected.push_back(cell);
        return expected;
    };

    PlayerNode& kicker = homePlayer(4);
    kicker.worldPosition.fromVector3D(HexOddRHelper::toCubePos({4, 3}));
    const std::vector<CubePos> middle = shootRules.getPossibleShootPositionsComponent(kicker).fields;
    EXPECT_EQ(middle, inRangeOf(kicker));
    EXPECT_LE(middle.size(), 60U);

    kicker.worldPosition.fromVector3D(HexOddRHelper::toCubePos({1, 3}));
    const std::vector<CubePos> nearGoal = shootRules.getPossibleShootPositionsComponent(kicker).fields;
    const CubePos ownKeeper = players.getKeeperByTeam(match.homeTeam.id).cell();
    EXPECT_TRUE(std::ranges::count(nearGoal, ownKeeper));
    for (const CubePos cell : field.goalLeft)
        EXPECT_EQ(std::ranges::count(nearGoal, cell), cell == ownKeeper) << "only the keeper's own cell is his goal's";

    const auto [aim, keeperCell] = aimAndKeeperAt(0);
    kicker.worldPosition.fromVector3D(cellAt(aim, 2));
    EXPECT_TRUE(std::ranges::count(shootRules.getPossibleShootPositionsComponent(kicker).fields, aim))
        << "the opposing keeper's cell may be aimed at";
}

} // namespace
} // namespace tormalo
