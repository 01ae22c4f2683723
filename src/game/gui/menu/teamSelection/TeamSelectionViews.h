#pragma once
/// The menus in front of a tournament and of a single match. They only report the choice, and don't know what it
/// starts.

#include "base/layer/LayerSignals.h"
#include "game/gameplay/team/TeamSignals.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/menu/teamSelection/TeamSelectionContainerView.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// One panel, with the list of teams beside it.
class TeamSelectionOnePlayerView : public BasicMenuView {
public:
    TeamSelectionOnePlayerView();

    TeamSelectionContainerView& teamSelectionLeft;

    void showTeamSelection(const std::vector<FootballTeamVO>& teams, int selectedTeam);

protected:
    void disposeView() override;

private:
    Sprite& teamList_;
};

struct TeamSelectionOnePlayerMediator {
    TeamSelectionOnePlayerView& view;
    const FootballTeamModel& teams;
    const TeamFigureFactory& figures;
    TeamSwitchedSignal& teamSwitched;
    FormationSwitchedSignal& formationSwitched;
    TeamSelectedSignal& teamSelected;
    AddToLayerSignal& addToLayer;
    ShowLastMenuScreenSignal& showLastMenuScreen;
    Subscriptions subscriptions{};

    TeamSelectedVO selection{};

    void initialize();
    void setTeam(int teamId);
};

using SelectOnePlayerScreen = CachedMenuScreen<TeamSelectionOnePlayerView>;

/// The home team on the left and the guest on the right. Both may be the same.
class TeamSelectionTwoPlayerView : public BasicMenuView {
public:
    TeamSelectionTwoPlayerView(std::string_view headlineLeft, std::string_view headlineRight, bool showFormation);

    TeamSelectionContainerView& teamSelectionLeft;
    TeamSelectionContainerView& teamSelectionRight;

private:
    TeamSelectionContainerView& addSide(OriginEnum side, std::string_view headline, bool showFormation);
};

struct TeamSelectionTwoPlayerMediator {
    TeamSelectionTwoPlayerView& view;
    const FootballTeamModel& teams;
    const TeamFigureFactory& figures;
    TeamSwitchedSignal& teamSwitched;
    FormationSwitchedSignal& formationSwitched;
    TeamsSelectedSignal& teamsSelected;
    AddToLayerSignal& addToLayer;
    ShowLastMenuScreenSignal& showLastMenuScreen;
    Subscriptions subscriptions{};

    TeamsSelectedVO selection{};

    void initialize();
    void offerPickers(OriginEnum side);
    void setTeam(OriginEnum side, int teamId);
    int& teamIdOf(OriginEnum side);
};

/// Labels the sides and offers formations according to `ScreenProperties::matchType`.
class SelectTwoPlayerScreen : public BasicScreen {
public:
    explicit SelectTwoPlayerScreen(const ScreenProperties& properties);
};

} // namespace tormalo
