#pragma once
/// Shows and clears the board's marks: who may act, who is selected, where he may walk or kick, and a walk's path.

#include "base/engine/EngineSignals.h"
#include "framework/context/Command.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"

namespace tormalo {

struct ShowSelectablePlayerCommand {
    const PlayerEntityModel& players;
    const MatchModel& match;
    const RulesModel& rules;
    const UserInteractionModel& interaction;
    RemoveNodesSignal& removeNodes;
    UpdateClashComparisonSignal& updateClashComparison;

    void execute();

private:
    bool isHumanToAct() const;
};

struct ShowSelectedPlayerCommand {
    const CubePos& cell;
    GameEntityCreator& creator;
    RemoveNodesSignal& removeNodes;

    void execute();
};

struct ShowPossibleMovesCommand {
    const PossibleMovePositionsComponent& moves;
    GameEntityCreator& creator;
    RemoveNodesSignal& removeNodes;

    void execute();
};

/// Marks the cells within the selected holder's reach, those of the goal with their chances. Team-mates there call for
/// the ball, and opponents in its way get ready to block.
struct ShowPossibleShotsCommand {
    const PossibleShootPositionsComponent& shots;
    const PlayerEntityModel& players;
    const MatchModel& match;
    const ShootRulesModel& shootRules;
    GameEntityCreator& creator;
    RemoveNodesSignal& removeNodes;

    void execute();

private:
    void showTarget(const PlayerNode& holder, CubePos cell);
    void alertBlockers(const PlayerNode& holder, CubePos target);
};

/// The walks of a cutscene show no path.
struct ShowPathCommand {
    const PathComponent& path;
    const UserInteractionModel& interaction;
    GameEntityCreator& creator;

    void execute();
};

struct ClearPathCommand {
    RemoveNodesSignal& removeNodes;

    void execute();
};

/// Concerns the active team only.
struct ClearUsefulPlayerCommand {
    const PlayerEntityModel& players;

    void execute();
};

struct ClearPossibleMovesCommand {
    RemoveNodesSignal& removeNodes;

    void execute();
};

struct ClearPossibleShotsCommand {
    RemoveNodesSignal& removeNodes;

    void execute();
};

struct ClearSelectablePlayerCommand {
    const PlayerEntityModel& players;
    RemoveNodesSignal& removeNodes;

    void execute();
};

/// Also ends the blocking poses of the other side's field players.
struct ClearSelectedPlayerCommand {
    const PlayerEntityModel& players;
    RemoveNodesSignal& removeNodes;

    void execute();
};

struct ClearAllIndicatorsMacro
    : Sequence<ClearPathCommand, ClearUsefulPlayerCommand, ClearPossibleMovesCommand, ClearPossibleShotsCommand,
               ClearSelectablePlayerCommand, ClearSelectedPlayerCommand> {};

} // namespace tormalo
