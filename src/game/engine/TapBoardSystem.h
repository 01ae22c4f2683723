#pragma once
/// Turns a human's taps on the pitch into selections and into requests to move, attack or kick.

#include "base/engine/TouchSystems.h"

namespace tormalo {

class MatchModel;
class PlayerEntityModel;
class UserInteractionModel;
struct AttackMovePlayerSignal;
struct ClearSelectionSignal;
struct KickBallSignal;
struct MovePlayerSignal;
struct PlayerNode;
struct ShowSelectablePlayerSignal;

/// How far a finger may slip on a board and still tap, in screen pixels.
int boardTapThreshold();

/// Passes on the taps of a human who may act now, on the cells that he may touch. All others are dropped silently.
class MatchTapSystem : public TileTapSystem {
public:
    MatchTapSystem(Engine& engine, GameContainer& container, const MatchModel& match,
                   const UserInteractionModel& interaction);

protected:
    virtual void tapOnTileInCube(CubePos cube) = 0;

private:
    void tapOnTile(const TapableTileMapNode& tilemap, OffsetCoord cell) final;

    const MatchModel& match_;
    const UserInteractionModel& interaction_;
};

/// For regular play. It decides from the board's markers and the selected player's list alone, and keeps no state. A
/// request leaves the selection as it is: the action clears it.
class TapBoardSystem final : public MatchTapSystem {
public:
    TapBoardSystem(Engine& engine, GameContainer& container, const MatchModel& match,
                   const UserInteractionModel& interaction, const PlayerEntityModel& players,
                   MovePlayerSignal& movePlayer, AttackMovePlayerSignal& attackMovePlayer, KickBallSignal& kickBall,
                   ClearSelectionSignal& clearSelection, ShowSelectablePlayerSignal& showSelectablePlayer);

private:
    void tapOnTileInCube(CubePos cube) override;

    /// False when the cell is not in the player's list.
    bool requestAction(PlayerNode& player, CubePos cube);

    void selectPlayer(PlayerNode& player);
    void deselectPlayer(PlayerNode& player);

    const PlayerEntityModel& players_;
    MovePlayerSignal& movePlayer_;
    AttackMovePlayerSignal& attackMovePlayer_;
    KickBallSignal& kickBall_;
    ClearSelectionSignal& clearSelection_;
    ShowSelectablePlayerSignal& showSelectablePlayer_;
};

} // namespace tormalo
