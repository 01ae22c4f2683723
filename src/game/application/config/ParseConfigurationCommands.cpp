/*
 * Hands each parser its document from Assets and the injected model that it fills.
 */
#include "game/application/config/ParseConfigurationCommands.h"

#include "base/assets/Assets.h"

namespace tormalo {

void ParsePlayerConfigurationCommand::execute() {
    parsePlayers(Assets::xml("PlayerConfig"), players);
}

void ParseTeamConfigurationCommand::execute() {
    parseTeams(Assets::xml("TeamConfig"), players, teams);
}

void ParseFormationConfigurationCommand::execute() {
    parseFormations(Assets::xml("GameConfig"), formations);
    // This is the first step at which both sides are known: the teams from an earlier command, the
    // formations from the line above.
    checkDefaultFormations(Assets::xml("TeamConfig"), formations);
}

void ParseFootballFieldsConfigurationCommand::execute() {
    parseFootballFields(Assets::xml("GameConfig"), fields);
}

void ParseRulesConfigurationCommand::execute() {
    // The rules are replaced as a whole, and an error while parsing leaves the old ones untouched.
    rules = parseRules(Assets::xml("RulesConfig"));
}

} // namespace tormalo
