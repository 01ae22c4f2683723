/*
 * Shares one TournamentModel among the tournament commands and maps the signals that drive them,
 * the start of a match included. The choice of a team is not mapped here, because
 * OpenTournamentScreenCommand does that for a single use when no tournament is running.
 */
#include "game/gameplay/tournament/TournamentConfig.h"

#include "game/gameplay/match/StartMatchCommands.h"
#include "game/gameplay/tournament/TournamentCommands.h"

namespace tormalo {

void TournamentConfig::configure() {
    injector.mapSingleton<TournamentModel>();

    commands.map<OpenTournamentScreenSignal, OpenTournamentScreenCommand>();
    commands.map<SaveTournamentSignal, SaveTournamentCommand>();
    commands.map<SetActiveTournamentSignal, SetActiveTournamentCommand>();
    commands.map<RemoveActiveTournamentSignal, RemoveActiveTournamentCommand>();
    commands.map<StartTournamentMatchSignal, StartTournamentMatchCommand>();
    commands.map<MatchDecidedSignal, KeepTournamentMatchResultCommand>();
    commands.map<EndTournamentMatchSignal, EndTournamentMatchCommand>();
    commands.map<PlayTournamentRoundSignal, PlayTournamentRoundCommand>();
    commands.map<FinishTournamentSignal, FinishTournamentCommand>();
}

} // namespace tormalo
