/*
 * Lays out the menus for choosing one team or two, and keeps the choice until it is confirmed.
 * Buttons reach the mediators by name; these open pickers on the UI layer, whose choices come back
 * through the team and formation signals. Each setTeam writes the id into the selection and
 * redraws the panel, so what is shown and what will be dispatched agree. The confirm button sends
 * the selection on, and the exit button asks for the last menu screen.
 */
#include "game/gui/menu/teamSelection/TeamSelectionViews.h"

#include "base/util/MathBase.h"
#include "game/gui/GuiKit.h"
#include "game/gui/menu/teamSelection/PickerViews.h"

namespace tormalo {
namespace {

using BasicMenuConstants::BUTTON_EXIT;
using enum OriginEnum;

constexpr std::string_view BUTTON_SELECT = "BUTTON_SELECT";
constexpr std::string_view BUTTON_CHANGE_FORMATION = "BUTTON_CHANGE_FORMATION";
constexpr std::string_view BUTTON_START = "BUTTON_START";

// The panel and the flag button below it both carry this name, so one handler serves both.
constexpr std::string_view changeTeamButton(OriginEnum side) {
    return side == HOME ? "BUTTON_CHANGE_HOME" : "BUTTON_CHANGE_GUEST";
}

constexpr std::string_view changeFormationButton(OriginEnum side) {
    return side == HOME ? "BUTTON_CHANGE_HOME_FORMATION" : "BUTTON_CHANGE_GUEST_FORMATION";
}

/// A menu opens on teams drawn from these definition ids.
constexpr int FIRST_START_TEAM = 1;
// Both ends are meant as ids that exist, because the drawn number goes straight to createTeamById.
constexpr int LAST_START_TEAM = 16;

constexpr Anchor MENU_FOOT{.centerX = 0, .bottom = 26};

// Makes a new picker for each call, so no selection is carried over from the last time.
AddToLayerVO formationPicker(OriginEnum side) {
    return {LayerConstants::UI, std::make_shared<FormationSelectionView>(side)};
}

} // namespace

TeamSelectionOnePlayerView::TeamSelectionOnePlayerView()
    : BasicMenuView(true),
      teamSelectionLeft(place<TeamSelectionContainerView>({.left = 36, .top = 82}, HOME)),
      teamList_(place<Sprite>({.right = 24, .top = 75})) {
    setHeadline(Loca::getString("1P_TEAM_SELECTION_TITLE"));
    // The image is stretched to a fixed 444 by 12, whatever the texture's own size.
    place(makeImage("asset_trenner"), {.right = 14, .top = 410}).size = Point{444, 12};
    addButton(makeIconButton(BUTTON_CHANGE_FORMATION, "icon_formation"), centeredAt(181, 394));
    addButton(makeTextButton(BUTTON_SELECT, Loca::getString("TOURNAMENT_TEAM_SELECTION_CONFIRM"), Skins::GREEN, 30),
              MENU_FOOT);
}

void TeamSelectionOnePlayerView::showTeamSelection(const std::vector<FootballTeamVO>& teams, int selectedTeam) {
    // The old list goes first, so a second call replaces it instead of stacking another on top.
    // The new one is embedded, without shade or dialog.
    teamList_.removeChildren();
    teamList_.add<CountrySelectionView>(teams, selectedTeam, HOME, false);
}

// Empties the panel and the list but keeps their containers, so setTeam and showTeamSelection can
// fill them again.
void TeamSelectionOnePlayerView::disposeView() {
    teamSelectionLeft.disposeView();
    teamList_.removeChildren();
}

void TeamSelectionOnePlayerMediator::initialize() {
    subscriptions += view.onButton(BUTTON_EXIT, [this] { showLastMenuScreen.dispatch(); });
    subscriptions += view.onButton(BUTTON_SELECT, [this] { teamSelected.dispatch(selection); });
    subscriptions += view.onButton(BUTTON_CHANGE_FORMATION, [this] { addToLayer.dispatch(formationPicker(HOME)); });
    // The side of the pick is not looked at, since both pickers of this menu are made for HOME.
    subscriptions += teamSwitched.connect([this](const TeamSwitchedVO& pick) { setTeam(pick.teamId); });
    subscriptions += formationSwitched.connect(
        [this](const FormationSwitchedVO& pick) { selection.formationId = pick.formationID; });

    // The team is drawn before the list is made, because the list preselects and scrolls to
    // selection.teamID. The formation keeps its default until one is picked.
    setTeam(MathBase::rand(FIRST_START_TEAM, LAST_START_TEAM));
    view.showTeamSelection(teams.getTeamsVOList(teams.singlePlayerTeams()), selection.teamID);
}

void TeamSelectionOnePlayerMediator::setTeam(int teamId) {
    selection.teamID = teamId;
    const FootballTeamVO team = teams.createTeamById(teamId);
    view.teamSelectionLeft.setTeam(team, figures.create(team, HOME));
}

// The panels are made in the initialiser list because references must be bound there. So addSide
// runs before this body and must not use either panel member.
TeamSelectionTwoPlayerView::TeamSelectionTwoPlayerView(std::string_view headlineLeft, std::string_view headlineRight,
                                                       bool showFormation)
    : teamSelectionLeft(addSide(HOME, headlineLeft, showFormation)),
      teamSelectionRight(addSide(GUEST, headlineRight, showFormation)) {
    setHeadline(Loca::getString("2P_TEAM_SELECTION_TITLE"));
    place(makeImage("asset_vs"), {.centerX = 0, .centerY = -12});
    addButton(makeTextButton(BUTTON_START, Loca::getString("2P_TEAM_SELECTION_CONFIRM"), Skins::GREEN, 30), MENU_FOOT);
}

TeamSelectionContainerView& TeamSelectionTwoPlayerView::addSide(OriginEnum side, std::string_view headline,
                                                                bool showFormation) {
    // Mirrors an offset for the guest: 36 is measured from the left edge for HOME and from the
    // right edge for GUEST.
    const auto atEdge = [side](double edge, double top) {
        return side == HOME ? Anchor{.left = edge, .top = top} : Anchor{.right = edge, .top = top};
    };
    // The panel is placed first and then registered as a button, which makes the whole picture a
    // way to the team picker.
    auto& panel = addButton(place<TeamSelectionContainerView>(atEdge(36, 108), side, headline));
    panel.name = changeTeamButton(side);
    panel.pressedScale = 0.97;

    addButton(makeIconButton(changeTeamButton(side), "icon_flag"), atEdge(40, 396));
    if (showFormation)
        addButton(makeIconButton(changeFormationButton(side), "icon_formation"), atEdge(128, 396));
    return panel;
}

void TeamSelectionTwoPlayerMediator::initialize() {
    subscriptions += view.onButton(BUTTON_EXIT, [this] { showLastMenuScreen.dispatch(); });
    subscriptions += view.onButton(BUTTON_START, [this] { teamsSelected.dispatch(selection); });
    offerPickers(HOME);
    offerPickers(GUEST);
    subscriptions += teamSwitched.connect([this](const TeamSwitchedVO& pick) { setTeam(pick.origin, pick.teamId); });
    // The conditional yields one of the two fields itself, not a copy, so the assignment lands in
    // the selection.
    subscriptions += formationSwitched.connect([this](const FormationSwitchedVO& pick) {
        (pick.origin == HOME ? selection.homeFormationId : selection.guestFormationId) = pick.formationID;
    });

    setTeam(HOME, MathBase::rand(FIRST_START_TEAM, LAST_START_TEAM));
    // The home team must be set first, as its id is excluded here: with home at 7, the guest is
    // drawn from 1 to 6 and 8 to 16. This concerns the opening pair; a later pick may make both
    // sides equal.
    setTeam(GUEST, MathBase::randExclude(FIRST_START_TEAM, LAST_START_TEAM, std::array{selection.homeTeamId}));
}

void TeamSelectionTwoPlayerMediator::offerPickers(OriginEnum side) {
    // The teams and the current id are fetched at the press, not at setup, so the picker opens on
    // the team chosen last.
    subscriptions += view.onButton(changeTeamButton(side), [this, side] {
        const auto offered = teams.getTeamsVOList(teams.singlePlayerTeams());
        addToLayer.dispatch(
            {LayerConstants::UI, std::make_shared<CountrySelectionView>(offered, teamIdOf(side), side)});
    });
    // Connected even if the view was made without formation buttons; then no button bears the name
    // and the handler stays idle.
    subscriptions +=
        view.onButton(changeFormationButton(side), [this, side] { addToLayer.dispatch(formationPicker(side)); });
}

void TeamSelectionTwoPlayerMediator::setTeam(OriginEnum side, int teamId) {
    teamIdOf(side) = teamId;
    const FootballTeamVO team = teams.createTeamById(teamId);
    (side == HOME ? view.teamSelectionLeft : view.teamSelectionRight).setTeam(team, figures.create(team, side));
}

// Returns a reference, so the same choice of field serves setTeam for writing and the picker for
// reading.
int& TeamSelectionTwoPlayerMediator::teamIdOf(OriginEnum side) {
    return side == HOME ? selection.homeTeamId : selection.guestTeamId;
}

SelectTwoPlayerScreen::SelectTwoPlayerScreen(const ScreenProperties& properties) {
    using enum MatchType;
    const MatchType type = properties.matchType;
    // With no human player there is nothing to choose, and the screen stays without a selection
    // view.
    if (type == TYPE_AI_VS_AI)
        return;
    // The two tests are independent. TYPE_TWO_PLAYER_PENALTY labels the guest "PLAYER_TWO" but
    // offers no formations, while TYPE_ONE_PLAYER labels it "PLAYER_AI" and offers them. A type
    // named in neither test gets "PLAYER_AI" without formations.
    const bool isAgainstFriend = type == TYPE_TWO_PLAYER || type == TYPE_TWO_PLAYER_PENALTY;
    const bool isFullMatch = type == TYPE_ONE_PLAYER || type == TYPE_TWO_PLAYER;
    place<TeamSelectionTwoPlayerView>(CENTERED, Loca::getString("PLAYER_ONE"),
                                      Loca::getString(isAgainstFriend ? "PLAYER_TWO" : "PLAYER_AI"), isFullMatch);
}

} // namespace tormalo
