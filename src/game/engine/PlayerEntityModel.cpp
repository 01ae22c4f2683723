/*
 * Answers questions about players by filtering the engine's node lists, which it holds by
 * reference, so there is nothing to refresh when a player moves or changes his markers. Queries
 * for several players go through `collect`, and those for one mostly stop at the first match with
 * `findIf`. The variants for the active and the inactive team first turn the match's team into an
 * id and then use the same queries as for a given team.
 */
#include "game/engine/PlayerEntityModel.h"

#include "game/gameplay/match/MatchModel.h"

namespace tormalo {
namespace {

// Works as long as no real team has the id -1: comparing a node's team with it for equality then
// fails for everybody.
constexpr int NO_TEAM = -1;

// Copies pointers to the nodes in list order, so the result keeps its length when a caller's
// changes add or remove nodes. Other node types fit if they can be bound to a `PlayerNode&`, as
// the loop requires.
template <class NodeType, class Predicate>
PlayerList collect(const NodeList<NodeType>& nodes, Predicate matches) {
    PlayerList players;
    players.reserve(nodes.size());
    for (PlayerNode& player : nodes)
        if (matches(player))
            players.push_back(&player);
    return players;
}

bool anybody(const PlayerNode&) {
    return true;
}

// Captures the position by value, since the predicate outlives this function's parameter.
auto standsOn(CubePos pos) {
    return [pos](const PlayerNode& player) { return player.cell() == pos; };
}

} // namespace

PlayerEntityModel::PlayerEntityModel(Engine& engine, const MatchModel& match)
    : match_(match),
      players_(engine.nodes<PlayerNode>()),
      selected_(engine.nodes<SelectedPlayerNode>()),
      selectable_(engine.nodes<PlayerSelectableNode>()),
      useful_(engine.nodes<PlayerIsUsefulNode>()) {}

PlayerNode* PlayerEntityModel::getPlayerNodeById(int id) const {
    return players_.findIf([&](const PlayerNode& node) { return node.player.id == id; });
}

PlayerNode* PlayerEntityModel::getPlayerNodeByEntity(const Entity& entity) const {
    return players_.find(entity);
}

PlayerList PlayerEntityModel::getAllPlayers() const {
    return collect(players_, anybody);
}

PlayerList PlayerEntityModel::getPlayersByTeam(int teamId) const {
    return collect(players_, [&](const PlayerNode& node) { return node.team.id == teamId; });
}

PlayerList PlayerEntityModel::getPlayersByRoleByTeam(RoleEnum role, int teamId) const {
    return collect(players_,
                   [&](const PlayerNode& node) { return node.team.id == teamId && node.player.role == role; });
}

// Returns a reference and so cannot answer with null; an id without a keeper, such as -1, ends in
// the exception.
PlayerNode& PlayerEntityModel::getKeeperByTeam(int teamId) const {
    PlayerNode* keeper =
        players_.findIf([&](const PlayerNode& node) { return node.team.id == teamId && node.isKeeper(); });
    if (!keeper)
        throw std::logic_error("Team " + std::to_string(teamId) + " has no keeper on the board");
    return *keeper;
}

PlayerNode* PlayerEntityModel::getPlayerNodeByPosition(CubePos pos) const {
    return players_.findIf(standsOn(pos));
}

PlayerList PlayerEntityModel::getPlayersByPosition(CubePos pos) const {
    return collect(players_, standsOn(pos));
}

int PlayerEntityModel::getPlayerAmountOnTilePosition(CubePos pos) const {
    return static_cast<int>(std::count_if(players_.begin(), players_.end(), standsOn(pos)));
}

PlayerNode* PlayerEntityModel::getPlayerFromTeamByPosition(CubePos pos, int teamId) const {
    return players_.findIf([&](const PlayerNode& node) { return node.team.id == teamId && node.cell() == pos; });
}

// Every id but `teamId` counts as the other team, so -1 would match anybody on the cell; pass a
// real id.
PlayerNode* PlayerEntityModel::getPlayerFromOtherTeamByPosition(CubePos pos, int teamId) const {
    return players_.findIf([&](const PlayerNode& node) { return node.team.id != teamId && node.cell() == pos; });
}

PlayerNode* PlayerEntityModel::getPlayerNodeWithBallByTeam(int teamId) const {
    return players_.findIf([&](const PlayerNode& node) { return node.team.id == teamId && node.holdsBall(); });
}

// Also false when the active team has no ball, or when no team is active.
bool PlayerEntityModel::activeTeamKeeperHasBall() const {
    const PlayerNode* holder = getPlayerNodeFromActiveTeamWithBall();
    return holder && holder->isKeeper();
}

PlayerList PlayerEntityModel::getFieldPlayerNodesWithoutBallByTeam(int teamId) const {
    return collect(players_, [&](const PlayerNode& node) {
        return node.team.id == teamId && !node.isKeeper() && !node.holdsBall();
    });
}

PlayerNode* PlayerEntityModel::getSelectedPlayer() const {
    return selected_.first();
}

PlayerList PlayerEntityModel::getSelectablePlayers() const {
    return collect(selectable_, anybody);
}

PlayerList PlayerEntityModel::getUsefulPlayers() const {
    return collect(useful_, anybody);
}

int PlayerEntityModel::activeTeamId() const {
    return match_.activeTeam() ? match_.activeTeam()->id : NO_TEAM;
}

int PlayerEntityModel::inactiveTeamId() const {
    return match_.inactiveTeam() ? match_.inactiveTeam()->id : NO_TEAM;
}

} // namespace tormalo
