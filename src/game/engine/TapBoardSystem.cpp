/*
 * Handles a tap in two stages. MatchTapSystem checks that a human may act and that the cell is
 * open, after converting the offset cell to cube coordinates. TapBoardSystem then offers the cell
 * to the selected player as an action, and only if that fails treats the tap as a change of
 * selection. Who is selected is read afresh from PlayerEntityModel on each tap, and the outcome
 * leaves as a dispatched signal or as a SelectedComponent on the player's entity.
 */
#include "game/engine/TapBoardSystem.h"

#include "base/application/App.h"
#include "base/sound/Sounds.h"
#include "base/util/MathBase.h"
#include "game/assets/AssetNames.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {
namespace {

constexpr double TAP_THRESHOLD_INCHES = 0.75;

// A player without the component counts as one with an empty list, so no cell is open to him.
template <class Positions>
bool isOnListOf(const PlayerNode& player, CubePos cube) {
    const Positions* list = player.entity.find<Positions>();
    return list && list->isPointOnList(cube);
}

} // namespace

int boardTapThreshold() {
    // The cast rounds down: at 163 dots per inch, 122.25 becomes 122 pixels.
    return static_cast<int>(App::device().facts().dotsPerInch * TAP_THRESHOLD_INCHES);
}

MatchTapSystem::MatchTapSystem(Engine& engine, GameContainer& container, const MatchModel& match,
                               const UserInteractionModel& interaction)
    : TileTapSystem(engine, container), match_(match), interaction_(interaction) {
    tapThresholdInPixel = boardTapThreshold();
}

void MatchTapSystem::tapOnTile(const TapableTileMapNode&, OffsetCoord cell) {
    if (interaction_.playerSelectionLocked || match_.isActionRunning || match_.isAiTurn())
        return;
    if (const CubePos cube = Transformations::defaultHex().toCubePos(cell); interaction_.isTileAllowed(cube))
        tapOnTileInCube(cube);
}

TapBoardSystem::TapBoardSystem(Engine& engine, GameContainer& container, const MatchModel& match,
                               const UserInteractionModel& interaction, const PlayerEntityModel& players,
                               MovePlayerSignal& movePlayer, AttackMovePlayerSignal& attackMovePlayer,
                               KickBallSignal& kickBall, ClearSelectionSignal& clearSelection,
                               ShowSelectablePlayerSignal& showSelectablePlayer)
    : MatchTapSystem(engine, container, match, interaction),
      players_(players),
      movePlayer_(movePlayer),
      attackMovePlayer_(attackMovePlayer),
      kickBall_(kickBall),
      clearSelection_(clearSelection),
      showSelectablePlayer_(showSelectablePlayer) {}

// Suppose A is selected. A tap on team-mate B, outside A's list, deselects A and selects B. A tap
// on A himself or on a bare cell, again outside the list, only deselects him.
void TapBoardSystem::tapOnTileInCube(CubePos cube) {
    PlayerNode* selected = players_.getSelectedPlayer();
    PlayerNode* tapped = players_.getPlayerNodeFromActiveTeamByPosition(cube);
    if (selected) {
        if (requestAction(*selected, cube))
            return;
        // This marks the side's players as selectable again, so it must come before the next selection.
        deselectPlayer(*selected);
    }
    if (tapped && !(selected && *selected == *tapped))
        selectPlayer(*tapped);
}

bool TapBoardSystem::requestAction(PlayerNode& player, CubePos cube) {
    if (player.holdsBall()) {
        // The holder's move list is not consulted: a cell that is missing from his shoot list is
        // refused here, even if he could walk to it.
        if (!isOnListOf<PossibleShootPositionsComponent>(player, cube))
            return false;
        kickBall_.dispatch({cube, player.player.id});
        return true;
    }

    // A move list holds no cell of a team-mate.
    if (!isOnListOf<PossibleMovePositionsComponent>(player, cube))
        return false;
    // Reach is already settled, so an opponent on the cell only decides the kind of request.
    if (PlayerNode* opponent = players_.getPlayerNodeFromInactiveTeamByPosition(cube))
        attackMovePlayer_.dispatch({.defenderPlayerNode = opponent, .attackerPlayerNode = player});
    else
        movePlayer_.dispatch({cube, player});
    return true;
}

void TapBoardSystem::selectPlayer(PlayerNode& player) {
    if (player.entity.has<PlayerSelectableComponent>() && !player.entity.has<SelectedComponent>()) {
        // The clear signal goes out before this player is marked, so that it concerns earlier
        // selections only.
        clearSelection_.dispatch();
        player.entity.add<SelectedComponent>();
        Sounds::sfx().playFx(MathBase::randElement(SoundNames::SELECT_PLAYER));
    }
    // While the ball's holder is selected, his team-mates are targets and so carry no mark of their own.
    if (!player.holdsBall())
        showSelectablePlayer_.dispatch();
}

void TapBoardSystem::deselectPlayer(PlayerNode& player) {
    player.entity.remove<SelectedComponent>();
    showSelectablePlayer_.dispatch();
}

} // namespace tormalo
