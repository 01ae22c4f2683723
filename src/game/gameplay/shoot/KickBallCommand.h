#pragma once
/// Decides at the moment of the kick where the ball really goes.

#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/message/MessageSignals.h"
#include "game/gameplay/rules/ShootRulesModel.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

/// First the kicker's accuracy is drawn, then an interception for each opponent on the ball's line.
struct KickBallCommand {
    const KickBallVO& kick;
    const MatchModel& match;
    const ShootRulesModel& shootRules;
    const PlayerEntityModel& players;
    UserInteractionModel& interaction;
    ShowGameMessageSignal& showGameMessage;
    ShootIntoFieldSignal& shootIntoField;
    ShootAtGoalSignal& shootAtGoal;

    void execute();

private:
    ShootBallVO decide(const PlayerNode& kicker) const;
    bool isAccurate(const PlayerNode& kicker) const;
    CubePos drawStrayCell(const PlayerNode& kicker) const;
    std::optional<CubePos> drawInterception(CubePos from, CubePos to, bool onGoal) const;
    bool isOpposingFieldPlayerOn(CubePos cell) const;
    void comment(const PlayerNode& kicker, const ShootBallVO& shot) const;
};

} // namespace tormalo
