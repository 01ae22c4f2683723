#pragma once
/// Counts what happens in a match that counts for missions: one side is then the player's, the other the computer's.
///
/// Each connector runs after the match's own command on its signal. What was counted in a match that is then abandoned
/// stays, and is saved at once, since the player has seen it count. So is a star earned in play, and a count that lands
/// after the match was decided, as the last shot's or clash's may: whichever comes first, the save follows both.

#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/clash/ClashSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

/// For the start of a match: it reads the match that is starting, which the match's own command may not have made
/// current yet.
struct IsMissionMatchGuard {
    const MatchVO& match;

    bool approve() const { return match.isMissionMatch; }
};

/// For what happens during play, in the current match.
struct IsPlayingMissionMatchGuard {
    const MatchModel& match;

    bool approve() const { return match.currentMatchVO.isMissionMatch; }
};

struct MissionsInitMatchCommand {
    MissionsModel& model;

    void execute();
};

struct MissionsGoalShootCommand {
    const GoalShootVO& goal;
    const MatchModel& match;
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;
    SaveMissionCountsSignal& save;
    KeepMissionCountsSignal& keep;

    void execute();
};

struct MissionsShootFinishedCommand {
    const ShootBallVO& kick;
    const MatchModel& match;
    const PlayerEntityModel& players;
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;
    SaveMissionCountsSignal& save;
    KeepMissionCountsSignal& keep;

    void execute();
};

struct MissionsClashFinishedCommand {
    const ClashFinishedVO& clash;
    const MatchModel& match;
    const PlayerEntityModel& players;
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;
    SaveMissionCountsSignal& save;
    KeepMissionCountsSignal& keep;

    void execute();
};

/// Counts the result of a match that was played to its end, and saves.
struct MissionsMatchDecidedCommand {
    const EndMatchVO& decided;
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;
    SaveMissionCountsSignal& save;

    void execute();
};

/// Saves what an abandoned match counted. Its result counts for nothing.
struct MissionsEndMatchCommand {
    const EndMatchVO& end;
    MissionsModel& model;
    SaveMissionCountsSignal& save;

    void execute();
};

/// Runs within the end of the final, whose save takes the title along.
struct MissionsPlayerWonTournamentCommand {
    MissionsModel& model;
    UpdateMissionProgressSignal& updateProgress;

    void execute();
};

} // namespace tormalo
