#pragma once
/// Reads the players, teams, formations, pitches and rules from their documents into the models.
///
/// Whatever is missing, out of range or names something unknown throws an error with the file, the line and the fault.

#include "framework/util/Xml.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/team/FootballTeamModel.h"

namespace tormalo {

void parsePlayers(const XmlElement& playerConfig, FootballPlayerModel& players);

/// A team's strength and stars follow from its players, so those are read first.
void parseTeams(const XmlElement& teamConfig, const FootballPlayerModel& players, FootballTeamModel& teams);

void parseFormations(const XmlElement& gameConfig, FormationModel& formations);

/// The teams are read before the formations that they name, so this has to wait for both.
void checkDefaultFormations(const XmlElement& teamConfig, const FormationModel& formations);

void parseFootballFields(const XmlElement& gameConfig, FootballFieldModel& fields);

RulesModel parseRules(const XmlElement& rulesConfig);

} // namespace tormalo
