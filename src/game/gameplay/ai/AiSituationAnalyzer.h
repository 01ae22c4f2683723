#pragma once
/// The questions on which the computer bases its actions, and the tutorial its hints.

#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"

namespace tormalo {

/// A shot is worth taking when its chance is above this.
inline constexpr double MIN_GOAL_CHANCE = 0.2;

/// Somebody runs forward while fewer team-mates than this stand ahead of the ball.
inline constexpr int MIN_PLAYERS_AHEAD = 1;

struct PlayerWithPositionVO {
    PlayerNode* playerNode;
    CubePos position;
};

struct PositionWithDistanceVO {
    CubePos position;
    int distance;
};

/// Reads the board as it is and changes nothing on it. Of equally good answers the first in board order, goal
/// order or list order wins. A cell is free when nobody stands on it; a player who has no cell to go to is passed over.
struct AiSituationAnalyzer {
    const PlayerEntityModel& players;
    const BallEntityModel& balls;
    const MoveRulesModel& moveRules;
    const ShootRulesModel& shootRules;
    const MatchModel& match;

    /// The active team's ball holder, if he has a shot whose chance is above that.
    PlayerNode* getPlayerThatCanScore(double minWinChance) const;
    std::vector<CubePos> getReachableGoalPosList(const PlayerNode& player) const;

    /// Never a cell whose chance is 0.
    std::optional<CubePos> getBestGoalPosition(const PlayerNode& player) const;

    /// The active team holds the ball, cannot score, and has fewer than that many players ahead of it.
    bool shouldPlayerMovedForward(double minWinChance, int minimumPlayers) const;

    /// His team-mates who stand ahead of him, however far.
    PlayerList getPlayersBetweenThisAndGoal(const PlayerNode& player) const;

    /// Those of them whom his kick reaches.
    PlayerList getPlayersToPassForwardTo(const PlayerNode& player) const;

    /// The search ends early at a cell that is `minNearestDistance` from the target.
    std::optional<CubePos> getNearestPosToPoint(CubePos target, std::vector<CubePos> fields, bool hasToBeFree,
                                                int minNearestDistance) const;

    /// How near to the goal that he attacks he can walk, and how near he can kick.
    std::optional<PositionWithDistanceVO> getNearestMovePositionToGoal(const PlayerNode& player,
                                                                       bool hasToBeFree) const;
    std::optional<PositionWithDistanceVO> getNearestShootPositionToGoal(const PlayerNode& player,
                                                                        bool hasToBeFree) const;

    /// The field player without the ball who can walk nearest to the goal.
    std::optional<PlayerWithPositionVO> getPlayerThatCanGetNearestToShootPosition(int teamId, bool hasToBeFree) const;

    /// Here `hasToBeFree` only prefers those who stand alone.
    PlayerNode* getMostDistantPlayerToPassFromKeeper(int teamId, bool hasToBeFree) const;

    /// The first field player who can get next to the ball, or else the one who gets nearest.
    std::optional<PlayerWithPositionVO> getPlayerThatCanGoNearestToTheBall(int teamId) const;
    PlayerList getPlayersThatCanReachBall(int teamId) const;

    const std::vector<CubePos>& getGoalAttackedBy(const PlayerNode& player) const;

private:
    std::optional<PositionWithDistanceVO> getNearestToGoal(const PlayerNode& player, std::vector<CubePos> fields,
                                                           bool hasToBeFree) const;
    void dropTakenCells(std::vector<CubePos>& fields) const;
};

} // namespace tormalo
