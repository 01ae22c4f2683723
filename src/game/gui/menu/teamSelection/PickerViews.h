#pragma once
/// The pickers of teams and formations. They change no model: each reports its choice with the side that it is for.

#include "base/ui/BaseUiView.h"
#include "framework/controls/Scroller.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gameplay/team/TeamSignals.h"

namespace tormalo {

/// A list of teams shows four rows of five at a time, and rests on whole rows. So the teams on offer fill whole rows,
/// and at least the four in sight.
inline constexpr std::size_t TEAMS_PER_ROW = 5;
inline constexpr std::size_t TEAM_ROWS_IN_SIGHT = 4;

class PickerView : public BaseUiView {
public:
    const OriginEnum origin;

    /// Carries the definition id of a team or formation that was not the selected one.
    Signal<int> pickedSignal;

protected:
    explicit PickerView(OriginEnum side) : origin(side) {}

    /// Makes the view a dialog on a shade that reports "TAP_SCREEN", for the layer "UI", and returns its list.
    List& makePopover(std::string_view titleKey, const BoxLayout& layout);

    void reportPicks(List& list, std::vector<int> ids);

private:
    Subscription picks_;
};

/// A popover, or else only the list, to be embedded in a menu.
class CountrySelectionView : public PickerView {
public:
    CountrySelectionView(const std::vector<FootballTeamVO>& teams, int selectedTeam, OriginEnum side,
                         bool popover = true);

    const bool asPopup;
};

struct CountrySelectionMediator {
    CountrySelectionView& view;
    TeamSwitchedSignal& teamSwitched;
    Subscriptions subscriptions{};

    void initialize();
};

/// Nothing is selected at first, so even the formation in use can be picked.
class FormationSelectionView : public PickerView {
public:
    explicit FormationSelectionView(OriginEnum side);
};

struct FormationSelectionMediator {
    FormationSelectionView& view;
    FormationSwitchedSignal& formationSwitched;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
