#pragma once
/// Where a ball holder may kick to, and the odds of his kick.

#include "game/engine/BoardComponents.h"

namespace tormalo {

class MatchModel;
class PlayerEntityModel;
struct RulesModel;

/// The first two chances are whole percentages, which succeed when they are above a roll from 1 to 100.
struct PassAccuracyChanceVO {
    int effectiveAccuracy;
    int roll;
    bool isSuccessful;
};

struct InterceptionChanceVO {
    int interceptionChance;
    int roll;
    bool isSuccessful;
};

/// The distances are in cells, and the two strengths those of the shooter and the keeper after their distance factors.
struct GoalChanceVO {
    unsigned distanceShooterToTarget;
    unsigned distanceKeeperToTarget;
    double realAccuracyShot;
    double realKeeperClashPower;
    /// May exceed 1 with a large modifier.
    double winChance;
    double roll;
    bool willBeAGoal;
};

class ShootRulesModel {
public:
    ShootRulesModel(const RulesModel& rules, const MatchModel& match, const PlayerEntityModel& players)
        : rules_(rules), match_(match), players_(players) {}

    /// Every cell in range but the holder's own and the empty cells of his own goal.
    PossibleShootPositionsComponent getPossibleShootPositionsComponent(const PlayerNode& holder) const;

    /// Draws whether a kick over that many cells reaches the aimed one.
    PassAccuracyChanceVO getPassAccuracyChanceVO(double accuracyPass, int distance) const;

    /// Draws whether one opponent on the ball's line takes it.
    InterceptionChanceVO getInterceptionChanceVO(double clashPower, bool shootOnGoal) const;

    /// Draws whether a shot that reaches this goal cell beats the keeper. Only a shot that is played out uses the
    /// modifier of the shooter's team; the board's percentages and the computer weigh the plain chance.
    GoalChanceVO getGoalChanceVO(const PlayerNode& shooter, CubePos target, bool useModifier = false) const;

private:
    const RulesModel& rules_;
    const MatchModel& match_;
    const PlayerEntityModel& players_;
};

} // namespace tormalo
