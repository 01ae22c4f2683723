#pragma once
/// The bracket, which narrows from the quarter-finals at the bottom to the winner at the top.

#include "framework/controls/Layout.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"

namespace tormalo {

/// A team as it stands in one place of the bracket.
struct TournamentEntry {
    std::string logo;
    int stars;
    /// It lost the game of this place.
    bool out;
    bool ownTeam;
};

/// One place of the bracket.
class TournamentTableTeamView : public LayoutGroup {
public:
    TournamentTableTeamView();

    /// None while the place is open.
    void showTeam(const std::optional<TournamentEntry>& team);
};

/// A row is a round, so row 0 is the final. Its slots 2g and 2g + 1 are the home and the guest team of game g.
class TournamentTableView : public LayoutGroup {
public:
    TournamentTableView();

    void setTeam(int row, int slot, const std::optional<TournamentEntry>& team);
    void setResult(int row, int game, const std::optional<ScoreVO>& score);
    void setWinner(const std::optional<TournamentEntry>& team);

private:
    struct Row {
        std::vector<TournamentTableTeamView*> slots;
        std::vector<TextField*> results;
    };

    std::vector<Row> rows_;
    TournamentTableTeamView* winner_;
};

struct TournamentTableMediator {
    TournamentTableView& view;
    const TournamentModel& model;
    const FootballTeamModel& teams;
    TournamentUpdatedSignal& tournamentUpdated;
    Subscriptions subscriptions{};

    void initialize();
    void show(const TournamentVO& tournament);
};

} // namespace tormalo
