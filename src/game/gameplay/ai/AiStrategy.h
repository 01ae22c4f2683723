#pragma once
/// How the computer chooses an action. Every computer side plays by the same fixed preferences.

#include "game/gameplay/ai/AiSituationAnalyzer.h"

namespace tormalo {

struct AiStrategy {
    /// Who acts, and a cell of his list: the ball's holder kicks there, anybody else walks there.
    using Action = std::optional<PlayerWithPositionVO>;

    const AiSituationAnalyzer& analyzer;
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    const MoveRulesModel& moveRules;

    /// For the active team, whose id this is. It changes nothing on the board, and is empty only when the rules leave
    /// the team no action at all.
    Action decide(int teamId) const;

private:
    Action playOutFromGoal(PlayerNode& keeper) const;
    Action attack(PlayerNode& holder) const;
    Action runForwardAtRandom(int teamId) const;
    Action moveNearPassPosition(const PlayerNode& holder) const;
    Action goForBall(int teamId) const;
    Action anyLegalAction(int teamId) const;
};

} // namespace tormalo
