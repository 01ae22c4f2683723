#pragma once
/// A clash from the attacker's last step to the loser's backstep, and the icons that show its odds beforehand.

#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/ClashRulesModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"

namespace tormalo {

/// The two figures step aside, so that both are seen on their one cell.
struct PreparePlayerGetsIntoClashCommand {
    const ClashModeVO& clash;
    const BallEntityModel& balls;

    void execute();
};

/// Draws the winner at once, and shows the duel before telling.
struct PlayerGetsIntoClashCommand {
    const ClashModeVO& clash;
    const MatchModel& match;
    const FootballPlayerModel& footballPlayers;
    const ClashRulesModel& clashRules;
    UserInteractionModel& interaction;
    ClearAllIndicatorsSignal& clearAllIndicators;
    PlayerActionSignal& playerAction;
    ClashFinishedSignal& clashFinished;

    void execute();

private:
    void fight(const PlayerNode& attacker, const PlayerNode& defender);
};

/// Hands the ball to the winner and sends the loser back.
struct ClashFinishedCommand {
    const ClashFinishedVO& clash;
    const PlayerEntityModel& players;
    const MoveRulesModel& moveRules;
    BackstepMovePlayerSignal& backstep;
    PlayerActionSignal& playerAction;

    void execute();
};

/// Colours the icon of everybody who can reach the opposing ball holder by his plain chance against him.
struct UpdateStatsComparisonCommand {
    Engine& engine;
    const PlayerEntityModel& players;
    const MoveRulesModel& moveRules;

    void execute();
};

} // namespace tormalo
