#pragma once
/// The starts of the single matches, one of which is mapped to the next `TeamsSelectedSignal`, and of a tournament's.

#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/team/TeamSignals.h"

namespace tormalo {

struct TournamentVO;
struct TrackMatchStartSignal;

template <GameModeEnum MODE>
struct StartSingleMatchCommand {
    const TeamsSelectedVO& selection;
    const MatchBuilder& builder;
    TrackMatchStartSignal& trackMatchStart;
    InitMatchSignal& initMatch;

    void execute();
};

using StartOnePlayerMatchCommand = StartSingleMatchCommand<GameModeEnum::SKIRMISH>;
using StartTwoPlayerMatchCommand = StartSingleMatchCommand<GameModeEnum::HOTSEAT>;
using StartAiVsAiMatchCommand = StartSingleMatchCommand<GameModeEnum::AIVSAI>;
using StartOnePlayerPenaltyShootOutCommand = StartSingleMatchCommand<GameModeEnum::PENALTY_SHOOT_OUT_AI>;
using StartTwoPlayerPenaltyShootOutCommand = StartSingleMatchCommand<GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT>;

/// Starts the player's next game. Throws when he has none.
struct StartTournamentMatchCommand {
    const TournamentVO& tournament;
    const MatchBuilder& builder;
    TrackMatchStartSignal& trackMatchStart;
    InitMatchSignal& initMatch;

    void execute();
};

} // namespace tormalo
