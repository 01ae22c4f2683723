/*
 * Builds a match from the selected teams or the tournament's next game, then reports it to
 * tracking and hands the same value on to be initialised. The builder does the common part; what
 * differs by mode, such as who controls a side, is settled here.
 */
#include "game/gameplay/match/StartMatchCommands.h"

#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {

namespace {

using enum GameModeEnum;
using enum PlayerControllerEnum;

// SKIRMISH gives a human at home against the AI, HOTSEAT two humans, AIVSAI none.
MatchVO buildSingleMatch(const MatchBuilder& builder, GameModeEnum mode, const TeamsSelectedVO& selection) {
    const bool hasTwoUsers = mode == HOTSEAT || mode == PENALTY_SHOOT_OUT_HOTSEAT;
    const bool isShootOut = mode == PENALTY_SHOOT_OUT_AI || mode == PENALTY_SHOOT_OUT_HOTSEAT;

    MatchEntry home{selection.homeTeamId, mode == AIVSAI ? AI : HUMAN};
    MatchEntry guest{selection.guestTeamId, hasTwoUsers ? HUMAN : AI};
    // A shoot-out ignores the selected formations and leaves the entries at their defaults.
    if (!isShootOut) {
        home.formationId = selection.homeFormationId;
        guest.formationId = selection.guestFormationId;
    }

    MatchVO match = builder.build(mode, home, guest);
    match.isMissionMatch = mode == SKIRMISH;
    // The match starts directly in the shoot-out state, with no timed units to play.
    if (isShootOut) {
        match.matchState = MatchStateEnum::PENALTY_SHOOT_OUT;
        match.unitsPerHalfTime = 0;
        match.unitsPerExtraTime = 0;
    }
    return match;
}

} // namespace

template <GameModeEnum MODE>
void StartSingleMatchCommand<MODE>::execute() {
    const MatchVO match = buildSingleMatch(builder, MODE, selection);
    trackMatchStart.dispatch(match);
    initMatch.dispatch(match);
}

// The template's body is visible only here, so each mode in use needs its instantiation, or
// linking fails.
template struct StartSingleMatchCommand<SKIRMISH>;
template struct StartSingleMatchCommand<HOTSEAT>;
template struct StartSingleMatchCommand<AIVSAI>;
template struct StartSingleMatchCommand<PENALTY_SHOOT_OUT_AI>;
template struct StartSingleMatchCommand<PENALTY_SHOOT_OUT_HOTSEAT>;

void StartTournamentMatchCommand::execute() {
    const TournamentGameVO* game = tournament.getNextGameForPlayer();
    if (!game)
        throw std::runtime_error("No TournamentGame available");

    // Only the player's team is human and brings his formation. If his team is 7 and the game is 3
    // against 7, the home side is AI and the guest side human.
    const auto entryOf = [this](int teamId) {
        return teamId == tournament.playerTeamId ? MatchEntry{teamId, HUMAN, tournament.playerFormationId}
                                                 : MatchEntry{teamId, AI};
    };
    MatchVO match = builder.build(TOURNAMENT, entryOf(game->homeTeamId), entryOf(game->guestTeamId));
    match.isMissionMatch = true;
    trackMatchStart.dispatch(match);
    initMatch.dispatch(match);
}

} // namespace tormalo
