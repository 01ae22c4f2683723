#pragma once
/// Takes a human's choice of a goal cell during a penalty shoot-out.

#include "game/engine/TapBoardSystem.h"

namespace tormalo {

class PenaltyShootOutModel;
class PenaltyShootOutStateModel;

/// Stands in for `TapBoardSystem` while a shoot-out runs. A tap on a free cell of the right-hand goal is the choice of
/// the kicker or of the keeper, whichever the current state waits for; it does not matter whether tiles are shown. It
/// keeps no state.
class PenaltyShootOutTapBoardSystem final : public MatchTapSystem {
public:
    PenaltyShootOutTapBoardSystem(Engine& engine, GameContainer& container, const MatchModel& match,
                                  const UserInteractionModel& interaction, const PlayerEntityModel& players,
                                  PenaltyShootOutModel& shootOut, PenaltyShootOutStateModel& states);

private:
    void tapOnTileInCube(CubePos cube) override;

    const MatchModel& match_;
    const PlayerEntityModel& players_;
    PenaltyShootOutModel& shootOut_;
    PenaltyShootOutStateModel& states_;
};

} // namespace tormalo
