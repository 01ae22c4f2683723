/*
 * Draws the tournament bracket and fills it from the model. The table's constructor creates the
 * places and result labels up front, with positions worked out from the first round's columns. The
 * mediator then writes teams, scores and winner into them, once at the start and again on a
 * tournament update. Rows, slots and games are addressed by index, so the order of creation has to
 * match the order in which the mediator counts.
 */
#include "game/gui/menu/tournament/TournamentTableView.h"

#include "game/assets/TormaloAssets.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

constexpr double SLOT_SIZE = 72;
constexpr double OUT_ALPHA = 0.6;

/// The places are those of the sockets and plates in the bracket's picture.
struct RowLayout {
    double slotY;
    double resultY;
    double resultSize;
    double resultWidth;
};
// Indexed by round like the tournament's own list: the final comes first and the round with eight
// teams last.
constexpr std::array<RowLayout, TournamentVO::ROUNDS> ROWS{{
    {.slotY = 100, .resultY = 100, .resultSize = 40, .resultWidth = 88},
    {.slotY = 214, .resultY = 156, .resultSize = 30, .resultWidth = 64},
    {.slotY = 316, .resultY = 266, .resultSize = 20, .resultWidth = 44},
}};
constexpr std::array<double, TournamentVO::TEAMS> FIRST_ROUND_X{48, 130, 212, 294, 426, 508, 590, 672};
constexpr Point WINNER{360, 38};
constexpr Point TROPHY{360, 205};

/// A slot lies midway above the two that feed it. The winner's is that of row -1.
double slotX(int row, int slot) {
    // The bottom row ends the recursion, as its columns are given rather than derived.
    if (row == TournamentVO::ROUNDS - 1)
        return FIRST_ROUND_X.at(slot);
    // For example, slots 0 and 1 of row 2 lie at 48 and 130, so slot 0 of row 1 lies at 89. With
    // its neighbour at 253, slot 0 of the final lies at 171, and slot 1 at 549. Row -1 then gives
    // 360, the x of the winner and the trophy.
    return (slotX(row + 1, 2 * slot) + slotX(row + 1, 2 * slot + 1)) / 2;
}

} // namespace

TournamentTableTeamView::TournamentTableTeamView() : LayoutGroup(SLOT_SIZE, SLOT_SIZE) {}

void TournamentTableTeamView::showTeam(const std::optional<TournamentEntry>& team) {
    removeChildren();
    // Set on every call, so that a place that was dimmed for a loser becomes opaque again when
    // another team or none takes it.
    alpha = team && team->out ? OUT_ALPHA : 1;
    if (!team) {
        place(makeImage("icon_logo_unknown"), CENTERED);
        return;
    }
    if (team->ownTeam)
        add(makeImage("asset_teamselect_blue"));
    place(makeImage(TormaloAssets::getLogoTexture(team->logo)), centeredAt(36, 37));
    place(makeImage(fmt::format("stars_{}", team->stars)), centeredAt(36, 13));
}

TournamentTableView::TournamentTableView() {
    touchable = false;
    add(makeImage("table_connection_background"));
    place(makeImage("trophy"), centeredAt(TROPHY.x, TROPHY.y));
    for (int round = 0; round < TournamentVO::ROUNDS; ++round) {
        const RowLayout& layout = ROWS.at(round);
        // This reference stays valid for the whole pass, because rows_ does not grow again until
        // the next round.
        Row& row = rows_.emplace_back();
        // Round 0 has one game, round 1 two and round 2 four.
        for (int game = 0; game < 1 << round; ++game) {
            for (const int slot : {2 * game, 2 * game + 1})
                row.slots.push_back(&place<TournamentTableTeamView>(centeredAt(slotX(round, slot), layout.slotY)));
            // The score is centred between the game's two slots, which is the column of the slot
            // its winner moves on to; hence the row above, down to -1 for the final.
            row.results.push_back(&place(makeLabel("", layout.resultSize, {.width = layout.resultWidth}),
                                         centeredAt(slotX(round - 1, game), layout.resultY)));
        }
    }
    winner_ = &place<TournamentTableTeamView>(centeredAt(WINNER.x, WINNER.y));
}

void TournamentTableView::setTeam(int row, int slot, const std::optional<TournamentEntry>& team) {
    // Both lookups are checked and throw std::out_of_range for a row or slot that the constructor
    // did not create.
    rows_.at(row).slots.at(slot)->showTeam(team);
}

void TournamentTableView::setResult(int row, int game, const std::optional<ScoreVO>& score) {
    rows_.at(row).results.at(game)->setText(score ? score->getResultAsString() : "");
}

void TournamentTableView::setWinner(const std::optional<TournamentEntry>& team) {
    winner_->showTeam(team);
}

void TournamentTableMediator::initialize() {
    subscriptions += tournamentUpdated.connect([this](const TournamentVO& tournament) { show(tournament); });
    show(model.tournamentVO.value());
}

void TournamentTableMediator::show(const TournamentVO& tournament) {
    // A place without a team becomes an empty entry, which showTeam draws as the unknown logo.
    const auto entryOf = [&](int teamId, bool out) -> std::optional<TournamentEntry> {
        if (teamId == TournamentGameVO::NO_TEAM)
            return std::nullopt;
        const FootballTeamVO team = teams.createTeamById(teamId);
        return TournamentEntry{team.logo, team.stars, out, tournament.isOwnTeam(teamId)};
    };
    for (int row = 0; row < tournament.roundAmount; ++row) {
        const TournamentRoundVO& round = tournament.rounds.at(row);
        for (int index = 0; index < round.gameAmount; ++index) {
            const TournamentGameVO& game = round.games.at(index);
            view.setResult(row, index, game.scoreVO);
            view.setTeam(row, 2 * index, entryOf(game.homeTeamId, game.isLooser(game.homeTeamId)));
            view.setTeam(row, 2 * index + 1, entryOf(game.guestTeamId, game.isLooser(game.guestTeamId)));
        }
    }
    // The winner's place has no game that could be lost, so it is never marked as out.
    view.setWinner(entryOf(tournament.getWinner(), false));
}

} // namespace tormalo
