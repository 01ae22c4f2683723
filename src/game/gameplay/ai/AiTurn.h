#pragma once
/// The computer's turn, one action at a time and at a pace that can be followed.

#include "game/gameplay/ai/AiSignals.h"
#include "game/gameplay/ai/AiStrategy.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

/// Thinks, selects a player, lets his options be seen, and then sends the request that a human's tap would.
///
/// At most one action is in the making. It belongs to the situation in which it was asked for: asking again in the same
/// situation changes nothing, and when the situation has changed it is dropped.
class AiPlayer {
public:
    AiPlayer(const AiStrategy& strategy, const PlayerEntityModel& players, const MatchModel& match,
             AiTurnSignal& aiTurn, MovePlayerSignal& movePlayer, AttackMovePlayerSignal& attackMovePlayer,
             KickBallSignal& kickBall, EndTurnSignal& endTurn);

    void beginAction();

private:
    struct Situation {
        int teamId;
        int actionsMade;
        int timeCount;
        std::optional<MatchStateEnum> period;
        const PlayerNode* ownHolder;
        const PlayerNode* opposingHolder;
        bool isActionRunning;

        bool operator==(const Situation&) const = default;
    };

    Situation situation() const;

    /// Runs the next step after a wait, if the situation is still the same by then.
    void continueAfter(double seconds, std::function<void()> step);

    void decide();
    void request(PlayerNode& player, CubePos target);
    void drop();

    const AiStrategy& strategy_;
    const PlayerEntityModel& players_;
    const MatchModel& match_;
    AiTurnSignal& aiTurn_;
    MovePlayerSignal& movePlayer_;
    AttackMovePlayerSignal& attackMovePlayer_;
    KickBallSignal& kickBall_;
    EndTurnSignal& endTurn_;

    std::optional<Situation> askedIn_;
    Handle<PlayerNode> selected_;
    Lifetime pending_;
};

/// Passes the call on only when the computer may act now. In a shoot-out it chooses at once.
struct AiTurnCommand {
    const MatchModel& match;
    const UserInteractionModel& interaction;
    AiPlayer& computer;
    const PlayerEntityModel& players;
    PenaltyShootOutModel& shootOut;

    void execute();
};

} // namespace tormalo
