/*
 * Assembles a match record from two entries, the rules and the stored teams, formations and
 * fields. The field and the formations are held by pointer, so the models they come from must
 * outlive the record.
 */
#include "game/gameplay/match/MatchBuilder.h"

#include "base/util/MathBase.h"

namespace tormalo {

MatchVO MatchBuilder::build(GameModeEnum gameMode, const MatchEntry& home, const MatchEntry& guest) const {
    return {
        .gameMode = gameMode,
        .footballField = &fields.getFootballFieldByID(MATCH_FIELD_ID),
        .kickoff = MathBase::randBool() ? OriginEnum::HOME : OriginEnum::GUEST,
        .homeTeam = buildTeam(home, OriginEnum::HOME, SideEnum::LEFT),
        .guestTeam = buildTeam(guest, OriginEnum::GUEST, SideEnum::RIGHT),
        .unitsPerHalfTime = rules.unitsPerHalfTime,
        .unitsPerExtraTime = rules.unitsPerExtraTime,
        .penaltyShootOut = true,
    };
}

// Starts from the team's definition and overwrites what belongs to this match. The definition must
// come first, as its default formation is the fallback for the entry's.
FootballTeamVO MatchBuilder::buildTeam(const MatchEntry& entry, OriginEnum origin, SideEnum side) const {
    FootballTeamVO team = teams.createTeamById(entry.teamDefinitionId);
    team.id = ids.getNextId();
    team.formation = &formations.getFormationOrDefaultFormation(entry.formationId, team.defaultFormation);
    team.origin = origin;
    team.side = side;
    team.playerController = entry.controller;
    return team;
}

} // namespace tormalo
