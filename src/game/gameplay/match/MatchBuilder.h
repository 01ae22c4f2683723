#pragma once
/// Builds the record of a new match, for every game mode alike.

#include "game/engine/IdGenerator.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/match/MatchVO.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

/// One of the two teams that are to play.
struct MatchEntry {
    int teamDefinitionId;
    PlayerControllerEnum controller;
    int formationId = DEFAULT_FORMATION;
};

struct MatchBuilder {
    const RulesModel& rules;
    const FootballTeamModel& teams;
    const FormationModel& formations;
    const FootballFieldModel& fields;
    IdGenerator& ids;

    /// A full match by the rules, with a shoot-out if it ends level: the home team on the left, both with fresh ids,
    /// the kick-off drawn by lot. It does not count for missions. A mode changes what it needs and sends
    /// `InitMatchSignal`.
    MatchVO build(GameModeEnum gameMode, const MatchEntry& home, const MatchEntry& guest) const;

private:
    FootballTeamVO buildTeam(const MatchEntry& entry, OriginEnum origin, SideEnum side) const;
};

} // namespace tormalo
