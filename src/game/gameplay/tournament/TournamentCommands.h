#pragma once
/// A tournament from its draw to its final. Every change to the bracket is saved at once.

#include "base/localStorage/ILocalStorageService.h"
#include "framework/context/CommandMap.h"
#include "game/gameplay/team/TeamSignals.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "game/gui/menu/rateMe/RateMeSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {

/// Shows the running tournament, or else the team selection, whose choice then leads to the draw.
struct OpenTournamentScreenCommand {
    const TournamentModel& model;
    CommandMap& commands;
    ShowMenuScreenSignal& showMenuScreen;

    void execute();
};

/// The draw: the chosen team and seven others, in any order.
struct TournamentTeamSelectedCommand {
    const TeamSelectedVO& selection;
    const FootballTeamModel& teams;
    TrackMilestoneSignal& trackMilestone;
    SetActiveTournamentSignal& setActiveTournament;
    OpenTournamentScreenSignal& openTournamentScreen;

    void execute();
};

struct SetActiveTournamentCommand {
    const TournamentVO& tournament;
    TournamentModel& model;
    SaveTournamentSignal& save;

    void execute();
};

struct SaveTournamentCommand {
    const TournamentVO& tournament;
    ILocalStorageService& storage;

    void execute();
};

/// A saved tournament whose bracket is broken, or that names an unknown team or formation, counts as none.
struct LoadTournamentCommand {
    ILocalStorageService& storage;
    const FootballTeamModel& teams;
    const FormationModel& formations;
    TournamentModel& model;

    void execute();
};

struct RemoveActiveTournamentCommand {
    TournamentModel& model;
    ILocalStorageService& storage;

    void execute();
};

/// Enters the player's result at the final whistle, and completes the round.
struct KeepTournamentMatchResultCommand {
    const EndMatchVO& decided;
    TournamentModel& model;
    TrackMatchEndTournamentSignal& trackMatchEnd;
    PlayTournamentRoundSignal& playRound;
    PlayerWonTournamentSignal& playerWon;

    void execute();
};

/// Returns to the bracket, after entering the result as above if the final whistle did not.
struct EndTournamentMatchCommand {
    const EndMatchVO& end;
    TournamentModel& model;
    TrackMatchEndTournamentSignal& trackMatchEnd;
    PlayTournamentRoundSignal& playRound;
    PlayerWonTournamentSignal& playerWon;
    ShowMenuScreenSignal& showMenuScreen;
    ShowRateMePopupSignal& showRateMePopup;

    void execute();
};

struct PlayTournamentRoundCommand {
    TournamentModel& model;
    SaveTournamentSignal& save;

    void execute();
};

struct FinishTournamentCommand {
    const TournamentModel& model;
    PlayTournamentRoundSignal& playRound;
    TournamentUpdatedSignal& updated;

    void execute();
};

} // namespace tormalo
