#pragma once
/// How the team selection reports what was chosen. All ids here are definition ids.

#include "framework/context/Signal.h"
#include "game/gameplay/formation/FormationModel.h"

namespace tormalo {

struct TeamsSelectedVO {
    int homeTeamId = 0;
    int guestTeamId = 0;
    int homeFormationId = DEFAULT_FORMATION;
    int guestFormationId = DEFAULT_FORMATION;
};
/// Starts the kind of single match that was chosen last.
struct TeamsSelectedSignal : Signal<TeamsSelectedVO> {};

struct TeamSelectedVO {
    int teamID = 0;
    int formationId = DEFAULT_FORMATION;
};
/// Starts a tournament.
struct TeamSelectedSignal : Signal<TeamSelectedVO> {};

struct TeamSwitchedVO {
    int teamId;
    OriginEnum origin;
};
struct TeamSwitchedSignal : Signal<TeamSwitchedVO> {};

struct FormationSwitchedVO {
    int formationID;
    OriginEnum origin;
};
struct FormationSwitchedSignal : Signal<FormationSwitchedVO> {};

} // namespace tormalo
