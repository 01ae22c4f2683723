#pragma once
/// The steps of the start-up that read what matches are made of, in their order.

#include "game/application/config/MatchDataParsers.h"

namespace tormalo {

struct ParsePlayerConfigurationCommand {
    FootballPlayerModel& players;

    void execute();
};

struct ParseTeamConfigurationCommand {
    const FootballPlayerModel& players;
    FootballTeamModel& teams;

    void execute();
};

struct ParseFormationConfigurationCommand {
    FormationModel& formations;

    void execute();
};

struct ParseFootballFieldsConfigurationCommand {
    FootballFieldModel& fields;

    void execute();
};

struct ParseRulesConfigurationCommand {
    RulesModel& rules;

    void execute();
};

} // namespace tormalo
