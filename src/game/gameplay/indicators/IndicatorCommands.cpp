/*
 * Puts tiles, components and animations on the board to show what the acting side can do, and
 * takes them off again. The show commands begin by removing old tiles, except for the path, whose
 * tiles stay until `ClearPathCommand` runs. Moves and shots both start by removing the preview
 * tiles, so a shot display replaces a move display, while target and goal tiles are removed by
 * `ClearPossibleShotsCommand`. Marks on the player entities are components, not tiles, and are
 * taken off by clear commands of their own.
 */
#include "game/gameplay/indicators/IndicatorCommands.h"

#include "base/engine/HexCubeHelper.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/TileViews.h"
#include "game/gameplay/field/FootballFieldModel.h"

namespace tormalo {
namespace {

using EngineLayer::LAYER_PATH;
using EngineLayer::LAYER_STATUS_TILES;

constexpr double TARGET_FADE_PER_CELL = 0.15;
constexpr double MIN_TARGET_ALPHA = 0.5;

// Rounds to the nearest whole percent, so a chance of 0.456 becomes "46%".
std::string asPercent(double chance) {
    return std::to_string(std::lround(chance * 100)) + "%";
}

} // namespace

void ShowSelectablePlayerCommand::execute() {
    // The old tiles go before the check, so that none stay behind when it turns out that no human
    // may act.
    removeNodes.dispatch(nodeClass<SelectableTileViewNode>);
    if (!isHumanToAct())
        return;

    if (players.activeTeamKeeperHasBall()) {
        // He has to kick before anybody else may move.
        Entity& keeper = players.getPlayerNodeFromActiveTeamWithBall()->entity;
        keeper.add<PlayerSelectableComponent>();
        keeper.add<SelectedComponent>();
    } else {
        // The selected player is left out, since he already carries the mark of the selection.
        for (PlayerNode* player : players.getPlayersFromActiveTeam())
            if (!player->entity.has<SelectedComponent>())
                player->entity.add<PlayerSelectableComponent>();
    }
    updateClashComparison.dispatch();
}

// Actions are counted from 0: with two actions per turn, a human may act at 0 and 1 but no longer
// at 2. Before a team is active `isAiTurn` is false, so that test alone does not stop the marking.
bool ShowSelectablePlayerCommand::isHumanToAct() const {
    return !interaction.isCutscene() && !match.isAiTurn() && match.actionsMade() < rules.actionsPerTurn &&
           !match.isInState(MatchStateEnum::GAME_OVER) && !match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT);
}

void ShowSelectedPlayerCommand::execute() {
    removeNodes.dispatch(nodeClass<SelectedTileViewNode>);
    creator.createHexTile(std::make_shared<SelectedTileView>(), cell, LAYER_STATUS_TILES);
}

void ShowPossibleMovesCommand::execute() {
    removeNodes.dispatch(nodeClass<PreviewTileViewNode>);
    for (const CubePos cell : moves.fields)
        creator.createHexTile(std::make_shared<PreviewTileView>(), cell, LAYER_STATUS_TILES);
}

void ShowPossibleShotsCommand::execute() {
    removeNodes.dispatch(nodeClass<PreviewTileViewNode>);
    // Without a selected player there is no origin for the lines and no side to tell the goal by.
    // The previews are gone by then all the same.
    const PlayerNode* holder = players.getSelectedPlayer();
    if (!holder)
        return;

    for (const CubePos cell : shots.fields) {
        // A keeper in reach still gets a target tile, but not the mark of a useful player.
        if (PlayerNode* mate = players.getPlayerNodeFromActiveTeamByPosition(cell); mate && !mate->isKeeper())
            mate->entity.add<PlayerIsUsefulComponent>();
        showTarget(*holder, cell);
    }

    // Lines are drawn to mates out of reach as well, because `alertBlockers` passes over the cells
    // that are not on the shot list. Goal cells, in contrast, count only when they can be reached.
    for (const PlayerNode* mate : players.getPlayersByTeam(holder->team.id))
        alertBlockers(*holder, mate->cell());
    for (const CubePos goal : match.currentMatchVO.footballField->getGoalPosListForSide(holder->team.side))
        if (shots.isPointOnList(goal))
            alertBlockers(*holder, goal);
}

void ShowPossibleShotsCommand::showTarget(const PlayerNode& holder, CubePos cell) {
    if (match.currentMatchVO.footballField->isGoalForSide(cell, holder.team.side)) {
        const std::string chance = asPercent(shootRules.getGoalChanceVO(holder, cell).winChance);
        creator.createGoalChanceTile(chance, cell, LAYER_STATUS_TILES);
        return;
    }
    // The tile fades by 0.15 per cell from the centre of the shot: distance 1 gives 0.85 and
    // distance 3 gives 0.55. Distance 4 would give 0.4 and is held at 0.5, so that far targets
    // stay visible.
    const int distance = HexCubeHelper::getHexDistanceByCubePos(shots.center, cell);
    auto& tile = creator.createHexTile(std::make_shared<TargetTileView>(), cell, LAYER_STATUS_TILES);
    tile.alpha = std::max(1 - TARGET_FADE_PER_CELL * distance, MIN_TARGET_ALPHA);
}

// Walks the line cell by cell and turns each opponent on it towards the holder. An opponent on
// several lines gets the animation once for each of them.
void ShowPossibleShotsCommand::alertBlockers(const PlayerNode& holder, CubePos target) {
    for (const CubePos cell : HexCubeHelper::getLine(holder.cell(), target)) {
        if (!shots.isPointOnList(cell))
            continue;
        for (PlayerNode* player : players.getPlayersByPosition(cell))
            if (player->team.id != holder.team.id)
                player->view.playAnimation(AniEnum::IDLE_BLOCK_POSSIBLE,
                                           player->hexTransformation.directionByPoints(cell, holder.cell()));
    }
}

void ShowPathCommand::execute() {
    if (interaction.isCutscene())
        return;
    // The start cell has number 0, and the first cell of the path gets 1 because the counter is
    // raised before use.
    int stepNumber = 0;
    creator.createHexTile(std::make_shared<PathTileView>(stepNumber), path.start, LAYER_PATH);
    for (const CubePos cell : path.path)
        creator.createHexTile(std::make_shared<PathTileView>(++stepNumber), cell, LAYER_PATH);
}

void ClearPathCommand::execute() {
    removeNodes.dispatch(nodeClass<PathTileViewNode>);
}

void ClearUsefulPlayerCommand::execute() {
    for (PlayerNode* player : players.getPlayersFromActiveTeam())
        player->entity.remove<PlayerIsUsefulComponent>();
}

void ClearPossibleMovesCommand::execute() {
    removeNodes.dispatch(nodeClass<PreviewTileViewNode>);
}

void ClearPossibleShotsCommand::execute() {
    removeNodes.dispatch(nodeClass<TargetTileViewNode>);
    removeNodes.dispatch(nodeClass<GoalTargetTileViewNode>);
}

// Takes off both the component and the tile, whereas `ShowSelectablePlayerCommand` removes just
// the tiles before it marks anew.
void ClearSelectablePlayerCommand::execute() {
    for (PlayerNode* player : players.getSelectablePlayers())
        player->entity.remove<PlayerSelectableComponent>();
    removeNodes.dispatch(nodeClass<SelectableTileViewNode>);
}

void ClearSelectedPlayerCommand::execute() {
    removeNodes.dispatch(nodeClass<SelectedTileViewNode>);
    // Nothing records who was posed by `alertBlockers`, so all field players of the inactive team
    // go back to an idle pose, and one with the ball to the pose that shows it.
    for (PlayerNode* player : players.getPlayersByRoleFromInactiveTeam(RoleEnum::FIELD_PLAYER)) {
        if (player->holdsBall())
            player->view.playAnimation(AniEnum::IDLE_WITH_BALL, player->view.mirrorValue);
        else
            player->view.playAnimation(AniEnum::IDLE);
    }
}

} // namespace tormalo
