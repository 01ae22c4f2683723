#pragma once
/// What the missions count. These are saved: their stored form is in SerializerConfig.cpp.
///
/// "Player" is the human's side and "opponent" the computer's. The `max` fields are kept in the lifetime groups only.

#include "framework/util/Strings.h"
#include "game/gameplay/enum/PlayerEnums.h"

#include <cstdint>

namespace tormalo {

using Count = std::uint32_t;

/// In both, a key that is absent counts 0.
using CountsByNumber = std::map<int, Count>;
using CountsByName = StringMap<Count>;

/// The clashes of the player's side.
struct ClashCountVO {
    Count clashes = 0;
    Count clashesWon = 0;
    Count clashesLost = 0;
    CountsByName clashesWonByRolePosition;
    CountsByName clashesLostByRolePosition;
    Count maxClashesPerMatch = 0;
    Count maxClashesWonPerMatch = 0;
    Count maxClashesLostPerMatch = 0;

    void addClash(bool playerWon, RolePositionEnum rolePosition);

    bool operator==(const ClashCountVO&) const = default;
};

struct MatchCountVO {
    Count matchesPlayed = 0;
    Count matchesWon = 0;
    Count matchesLost = 0;
    Count matchesTied = 0;

    bool operator==(const MatchCountVO&) const = default;
};

/// What is counted of one goal.
struct CountedGoal {
    int timeCount;
    int distance;
    int teamDefinitionId;
    int playerDefinitionId;
    RolePositionEnum rolePosition;
};

/// The goals of one side.
struct ScoreCountVO {
    Count goals = 0;
    /// By time count, which is not the minute on the clock.
    CountsByNumber goalsByMinute;
    /// In cells.
    CountsByNumber goalsByDistance;
    /// These two by definition id.
    CountsByNumber goalsByTeam;
    CountsByNumber goalsByPlayer;
    CountsByName goalsByRolePosition;
    Count maxGoalsPerMatch = 0;
    Count maxGoalsPerMatchByOnePlayer = 0;

    void addGoal(const CountedGoal& goal);
    Count getGoalsByDistance(int distance) const;
    Count getByRolePosition(RolePositionEnum rolePosition) const;
    Count getMaxGoalsByOnePlayer() const;

    bool operator==(const ScoreCountVO&) const = default;
};

struct ScoreCountListVO {
    ScoreCountVO playerScoreCountVO;
    ScoreCountVO opponentScoreCountVO;
    int hattrick = 0;
    /// Hat-tricks within the first half.
    int trueHattrick = 0;
    /// For a lifetime the matches with an early goal, for a match its early goals.
    int rocketStart = 0;
    /// Winning goals in the last unit of regular time.
    int lastMinute = 0;

    ScoreCountVO& side(bool isPlayer) { return isPlayer ? playerScoreCountVO : opponentScoreCountVO; }

    bool operator==(const ScoreCountListVO&) const = default;
};

/// The kicks that one side missed, and those of the other side that it stopped.
struct ShootCountVO {
    Count missedShots = 0;
    Count missedPasses = 0;
    Count interceptions = 0;
    Count caughtBalls = 0;
    Count maxMissedShotsPerMatch = 0;
    Count maxMissedPassesPerMatch = 0;
    Count maxInterceptionsPerMatch = 0;
    Count maxCaughtBallsPerMatch = 0;

    bool operator==(const ShootCountVO&) const = default;
};

struct ShootCountListVO {
    ShootCountVO playerShootCountVO;
    ShootCountVO opponentShootCountVO;

    ShootCountVO& side(bool isPlayer) { return isPlayer ? playerShootCountVO : opponentShootCountVO; }

    bool operator==(const ShootCountListVO&) const = default;
};

struct TournamentCountVO {
    int tournamentsWon = 0;

    bool operator==(const TournamentCountVO&) const = default;
};

/// The lifetime counters. A group that a save lacks is read as an empty one.
struct MissionCountsVO {
    static constexpr std::string_view ITEM_ID = "MissionCounts";

    ClashCountVO globalClashCountVO;
    MatchCountVO matchCountVO;
    ScoreCountListVO globalScoreCountListVO;
    ShootCountListVO globalShootCountListVO;
    TournamentCountVO tournamentCountVO;

    bool operator==(const MissionCountsVO&) const = default;
};

} // namespace tormalo
