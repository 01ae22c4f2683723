/*
 * Links taps and walks on the saga map to the popup that starts a match. A tap on an open node
 * shows it directly, while a figure with a next node first walks there and the popup follows on
 * arrival. The walk sets playerSelectionLocked, which makes the tap system drop taps, and the
 * arrival command releases it.
 */
#include "game/engineSagaMap/SagaMapInput.h"

#include "base/engine/HexCubeHelper.h"
#include "base/engine/PathComponents.h"
#include "base/sound/Sounds.h"
#include "game/engine/PlayerView.h"
#include "game/engine/TapBoardSystem.h"
#include "game/engine/Transformations.h"
#include "game/engineSagaMap/SagaMapBoard.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gui/historyMode/HistoryModePopups.h"

namespace tormalo {
namespace {

/// Seconds for each pixel of a step.
constexpr double WALK_SPEED = 0.005;

void showStartPopup(ShowPopupSignal& showPopup, const HistoryModeEventVO& event, int gameId) {
    showPopup.dispatch({std::make_shared<StartMatchPopupView>(event, gameId)});
}

} // namespace

TapSagaMapSystem::TapSagaMapSystem(Engine& engine, GameContainer& container, const UserInteractionModel& interaction,
                                   ShowPopupSignal& showPopup)
    : TileTapSystem(engine, container), engine_(engine), interaction_(interaction), showPopup_(showPopup) {
    tapThresholdInPixel = boardTapThreshold();
}

void TapSagaMapSystem::tapOnTile(const TapableTileMapNode&, OffsetCoord cell) {
    if (interaction_.playerSelectionLocked)
        return;
    const CubePos cube = Transformations::defaultHex().toCubePos(cell);
    for (const SagaMapNodeNode& node : engine_.nodes<SagaMapNodeNode>()) {
        if (node.worldPosition != cube)
            continue;
        const SagaMapNodeComponent& tapped = node.sagaMapNodeComponent;
        // Games up to the next one are open: with 3 as the next, nodes 0 to 3 react and node 4
        // stays silent.
        if (tapped.sagamapNodeId <= tapped.historyModeEventVO.getNextGameId()) {
            Sounds::playButtonSound();
            showStartPopup(showPopup_, tapped.historyModeEventVO, tapped.sagamapNodeId);
        }
        return;
    }
}

void MovePlayerToNextNodeCommand::execute() {
    SagaMapPlayerNode* const figure = engine.nodes<SagaMapPlayerNode>().first();
    if (!figure || !figure->sagaMapPlayer.nextNode)
        return;
    const SagamapNode& target = *figure->sagaMapPlayer.nextNode;

    const IHexTransformation& hex = Transformations::defaultHex();
    // With two waypoints the path gains three cells: both waypoints in their order, then the node
    // itself.
    PathComponent& path = figure->entity.add<PathComponent>(figure->worldPosition);
    for (const OffsetCoord wayPoint : target.wayPoints)
        path.path.push_back(hex.toCubePos(wayPoint));
    path.path.push_back(hex.toCubePos(target.position));
    // Comes after the path is filled, so that the tween starts with the whole route.
    figure->entity.add<PathTweenComponent>(WALK_SPEED);
    interaction.playerSelectionLocked = true;
}

void SagaMapTweenPathStepReachedCommand::execute() {
    Entity& walker = step.pathTweenNode.entity;
    // The check for an empty path guards the call of front() below.
    if (!walker.has<PlayerView>() || step.pathTweenNode.path.path.empty())
        return;
    PlayerView& figure = walker.get<PlayerView>();
    const int direction =
        HexCubeHelper::getNeighborFromPos(step.pathTweenNode.worldPosition, step.pathTweenNode.path.path.front());
    const int facing = Transformations::defaultHex().directionLeftRightByHexDirection(direction);
    // A direction that is neither left nor right keeps the way he already faces.
    figure.playAnimation(AniEnum::RUN, facing == DirectionConstants::NONE ? figure.dir() : facing);
}

void SagaMapTweenPathTargetReachedCommand::execute() {
    Entity& walker = step.pathTweenNode.entity;
    if (walker.has<PlayerView>())
        walker.get<PlayerView>().playAnimation(AniEnum::IDLE_ATTENTION, DirectionConstants::RIGHT);
    interaction.playerSelectionLocked = false;
    // Without a current saga map the pointer is null, and the walk ends with no popup.
    if (const HistoryModeEventVO* event = historyMode.currentSagaMap)
        showStartPopup(showPopup, *event, event->getNextGameId());
}

} // namespace tormalo
