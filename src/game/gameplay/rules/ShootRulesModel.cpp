/*
 * Filters the cells within a kick's range, and settles a kick by up to three separate draws:
 * accuracy, interception and the duel with the keeper. KickBallCommand asks for the first two,
 * ShootAtGoalCommand for the last. Nothing is kept between calls: each reads the current rules,
 * match and players, so a match with a field must be set. Each draw rolls anew, so a caller has to
 * keep the returned VO, which holds the chance together with its roll.
 */
#include "game/gameplay/rules/ShootRulesModel.h"

#include "base/engine/HexCubeHelper.h"
#include "base/util/MathBase.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/ClashRulesModel.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

namespace {

constexpr int PERCENT = 100;

/// From a distance of 0 on: a shot straight at the keeper is as good as caught, and the last factor holds for a keeper
/// farther away. The shooter's factors are a rule (`RulesModel::shotAccuracyByDistance`).
constexpr std::array DISTANCE_KEEPER_TO_TARGET_FACTOR{20.0, 1.0, 0.6};

double keeperFactorAt(unsigned distance) {
    return DISTANCE_KEEPER_TO_TARGET_FACTOR[std::min<std::size_t>(distance,
                                                                  DISTANCE_KEEPER_TO_TARGET_FACTOR.size() - 1)];
}

int rollPercent() {
    return MathBase::rand(1, PERCENT);
}

// With radius 3 the ring mode gives the cells at distances 3 and 4, and the ones nearer are out of
// reach.
std::vector<CubePos> cellsInRange(PlayerShootModeEnum mode, CubePos center, int radius) {
    if (mode == PlayerShootModeEnum::AREA)
        return HexCubeHelper::getArea(center, radius);
    std::vector<CubePos> cells = HexCubeHelper::getRing(center, radius);
    std::ranges::copy(HexCubeHelper::getRing(center, radius + 1), std::back_inserter(cells));
    return cells;
}

} // namespace

PossibleShootPositionsComponent ShootRulesModel::getPossibleShootPositionsComponent(const PlayerNode& holder) const {
    const FootballFieldVO& field = *match_.currentMatchVO.footballField;
    const SideEnum opposingSide = match_.currentMatchVO.getOppositeTeamById(holder.team.id).side;
    const CubePos center = holder.cell();
    const int radius = holder.isKeeper() ? rules_.keeperShootFields : rules_.playerShootFields;

    std::vector<CubePos> cells = cellsInRange(rules_.shootMode, center, radius);
    std::erase_if(cells, [&](CubePos cell) {
        // isGoalForSide takes the side that shoots at the goal, so the opponents' side finds the
        // holder's own goal. A cell there stays open while somebody stands on it, which allows a
        // pass back to the keeper.
        const bool isOwnGoal = field.isGoalForSide(cell, opposingSide);
        return cell == center || !field.contains(cell) || (isOwnGoal && !players_.isAtLeastOnePlayerOnPosition(cell));
    });
    return {{center, std::move(cells)}};
}

PassAccuracyChanceVO ShootRulesModel::getPassAccuracyChanceVO(double accuracyPass, int distance) const {
    // The bonus turns into a malus beyond playerShootFields, as on the outer ring of the ring
    // mode. With 5 percent per cell and a radius of 4, a kick over 2 cells gets 10 percent and one
    // over 5 cells loses 5.
    const int bonusPercent = rules_.passAccuracyIncreasePerTile * (rules_.playerShootFields - distance);
    // The bonus is a share of the player's own value, not added points: 60 with a bonus of 10
    // percent becomes 66, not 70. The cap at 100 still leaves a miss on a roll of 100, since the
    // roll must be lower.
    const int accuracy = std::min(static_cast<int>(accuracyPass + accuracyPass / PERCENT * bonusPercent), PERCENT);
    const int roll = rollPercent();
    return {accuracy, roll, accuracy > roll};
}

InterceptionChanceVO ShootRulesModel::getInterceptionChanceVO(double clashPower, bool shootOnGoal) const {
    const double factor = shootOnGoal ? rules_.shootInterceptionClashFactor * rules_.globalShootInterceptionModifier
                                      : rules_.passInterceptionClashFactor * rules_.globalPassInterceptionModifier;
    // The fraction is cut off and there is no cap: a clash power of 50 with a factor of 0.5 gives
    // 25, which wins on rolls 1 to 24, while a chance above 100 wins on every roll.
    const int chance = static_cast<int>(clashPower * factor);
    const int roll = rollPercent();
    return {chance, roll, chance > roll};
}

GoalChanceVO ShootRulesModel::getGoalChanceVO(const PlayerNode& shooter, CubePos target, bool useModifier) const {
    const PlayerNode& keeper = players_.getKeeperByTeam(match_.currentMatchVO.getOppositeTeamById(shooter.team.id).id);
    GoalChanceVO goal{};
    goal.distanceShooterToTarget = HexCubeHelper::getHexDistanceByCubePos(shooter.cell(), target);
    // The keeper counts from where he stands at the time of the call. ShootAtGoalCommand therefore
    // asks before it puts him on the target, where distance 0 would multiply his strength by 20.
    goal.distanceKeeperToTarget = HexCubeHelper::getHexDistanceByCubePos(keeper.cell(), target);
    goal.realAccuracyShot =
        shooter.stats.accuracyShot * rules_.shotAccuracyAt(static_cast<int>(goal.distanceShooterToTarget));
    goal.realKeeperClashPower = keeper.stats.clashPower * keeperFactorAt(goal.distanceKeeperToTarget);
    goal.winChance = duelChance(goal.realAccuracyShot, goal.realKeeperClashPower);
    // The boost scales the finished chance, not the shooter's accuracy, so both strengths in the
    // result stay as they were in the duel.
    if (useModifier)
        goal.winChance *= match_.currentMatchVO.getTeamById(shooter.team.id).teamBoostVO.goalChanceModifier;
    goal.roll = MathBase::random();
    goal.willBeAGoal = goal.roll < goal.winChance;
    return goal;
}

} // namespace tormalo
