#pragma once
/// The questions that the rules ask about the players on the board.

#include "game/engine/BoardNodes.h"

namespace tormalo {

class MatchModel;

/// Reads the board afresh on every call. Results come in board order, on which several rules rest: the home team before
/// the guests, each in the order of its list. A single result is the first match, or null. Team ids are match ids;
/// while no team is active, the queries for the active and the inactive team find nobody.
class PlayerEntityModel {
public:
    PlayerEntityModel(Engine& engine, const MatchModel& match);

    PlayerNode* getPlayerNodeById(int id) const;
    PlayerNode* getPlayerNodeByEntity(const Entity& entity) const;
    PlayerList getAllPlayers() const;

    PlayerList getPlayersByTeam(int teamId) const;
    PlayerList getPlayersFromActiveTeam() const { return getPlayersByTeam(activeTeamId()); }
    PlayerList getPlayersByRoleByTeam(RoleEnum role, int teamId) const;
    PlayerList getPlayersByRoleFromActiveTeam(RoleEnum role) const {
        return getPlayersByRoleByTeam(role, activeTeamId());
    }
    PlayerList getPlayersByRoleFromInactiveTeam(RoleEnum role) const {
        return getPlayersByRoleByTeam(role, inactiveTeamId());
    }

    /// Every team has one. Throws when the team is not on the board.
    PlayerNode& getKeeperByTeam(int teamId) const;

    PlayerNode* getPlayerNodeByPosition(CubePos pos) const;
    PlayerList getPlayersByPosition(CubePos pos) const;
    bool isAtLeastOnePlayerOnPosition(CubePos pos) const { return getPlayerNodeByPosition(pos) != nullptr; }
    int getPlayerAmountOnTilePosition(CubePos pos) const;

    PlayerNode* getPlayerFromTeamByPosition(CubePos pos, int teamId) const;
    PlayerNode* getPlayerFromOtherTeamByPosition(CubePos pos, int teamId) const;
    PlayerNode* getPlayerNodeFromActiveTeamByPosition(CubePos pos) const {
        return getPlayerFromTeamByPosition(pos, activeTeamId());
    }
    PlayerNode* getPlayerNodeFromInactiveTeamByPosition(CubePos pos) const {
        return getPlayerFromTeamByPosition(pos, inactiveTeamId());
    }

    PlayerNode* getPlayerNodeWithBallByTeam(int teamId) const;
    PlayerNode* getPlayerNodeFromActiveTeamWithBall() const { return getPlayerNodeWithBallByTeam(activeTeamId()); }
    PlayerNode* getPlayerNodeFromInactiveTeamWithBall() const { return getPlayerNodeWithBallByTeam(inactiveTeamId()); }
    bool activeTeamKeeperHasBall() const;

    PlayerList getFieldPlayerNodesWithoutBallByTeam(int teamId) const;

    /// These three go by the order in which the players were marked.
    PlayerNode* getSelectedPlayer() const;
    PlayerList getSelectablePlayers() const;
    PlayerList getUsefulPlayers() const;

private:
    int activeTeamId() const;
    int inactiveTeamId() const;

    const MatchModel& match_;
    const NodeList<PlayerNode>& players_;
    const NodeList<SelectedPlayerNode>& selected_;
    const NodeList<PlayerSelectableNode>& selectable_;
    const NodeList<PlayerIsUsefulNode>& useful_;
};

} // namespace tormalo
