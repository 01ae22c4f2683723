/*
 * Builds the lists from which a team or a formation is picked, and passes the choice on. A view
 * fills its list and gives reportPicks the ids in the same order, so that a changed selection
 * index becomes an id on pickedSignal. The mediator adds the view's side, dispatches the switch
 * signal and then closes the view if it is a popover. Popovers share the dialog and shade from
 * makePopover, while the embedded team list has neither.
 */
#include "game/gui/menu/teamSelection/PickerViews.h"

#include "game/assets/TormaloAssets.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

namespace tormalo {
namespace {

// Serves both as the items of the list and as the ids reported for them, so that index and id
// cannot drift apart.
constexpr std::array FORMATION_IDS{0, 1, 2, 3, 4, 5, 6, 7};

constexpr Point POPOVER_LIST_SIZE{448, 296};
constexpr Point EMBEDDED_LIST_SIZE{424, 328};

/// Both lists of teams are `TEAM_ROWS_IN_SIGHT` whole rows of 72 px cells high and rest on whole rows: a row that is
/// cut looks broken. Their padding is less than their gap, so no sliver of the row above shows either.
constexpr double TEAM_CELL = 72;
// Four rows of 72, three gaps and the padding at both ends must add up to the list's height: 288 +
// 6 + 2 = 296 here, and 288 + 30 + 10 = 328 for the embedded list. Change a gap, a padding or a
// list size only together with the others.
const BoxLayout POPOVER_TEAMS = BoxLayout::tiles(TEAMS_PER_ROW, {10, 2}, {0, 1});
const BoxLayout EMBEDDED_TEAMS = BoxLayout::tiles(TEAMS_PER_ROW, {10, 10}, {0, 5});

class BasicSelectItemRenderer : public TapArea {
protected:
    // The kind and id make up the item's name, such as "TEAM_7".
    BasicSelectItemRenderer(std::string_view kind, int id) : TapArea(fmt::format("{}_{}", kind, id)) {
        pressedScale = 0.92;
        pointedAtBrightening = POINTED_AT_BRIGHTENING;
    }
};

class CountryItemRenderer : public BasicSelectItemRenderer {
public:
    // frame_ is made from emptyFrame_, so the textures must stay declared before it: members are
    // initialised in order of declaration, not in the order of this list.
    CountryItemRenderer(const FootballTeamVO& team, OriginEnum origin)
        : BasicSelectItemRenderer("TEAM", team.definitionId),
          emptyFrame_(Assets::texture("asset_teamselect_empty")),
          selectedFrame_(
              Assets::texture(origin == OriginEnum::HOME ? "asset_teamselect_blue" : "asset_teamselect_red")),
          frame_(add(makeImage(emptyFrame_))) {
        size = frame_.bounds().size();
        place(makeImage(TormaloAssets::getLogoTexture(team.logo)), {.centerX = 0, .centerY = 4});
        place(makeImage(fmt::format("stars_{}", team.stars)), {.centerX = 0, .top = 1});
    }

protected:
    void onSelectionChanged() override { frame_.setTexture(isSelected() ? selectedFrame_ : emptyFrame_); }

private:
    const Texture& emptyFrame_;
    const Texture& selectedFrame_;
    Image& frame_;
};

class FormationItemRenderer : public BasicSelectItemRenderer {
public:
    explicit FormationItemRenderer(int id) : BasicSelectItemRenderer("FORMATION", id) {
        add(makeImage(fmt::format("formations_{}", id)));
    }
};

// The embedded team list has no shade, so there this connection has nothing to react to.
Subscription closeOnShade(PickerView& view) {
    return view.onButton(BasicMenuConstants::TAP_SCREEN, [&view] { view.removeFromParent(); });
}

} // namespace

// The shade is added before the dialog and so lies beneath it. The dialog's background must be
// added before its width is read to centre the title.
List& PickerView::makePopover(std::string_view titleKey, const BoxLayout& layout) {
    fillScreen();
    // A tap beside the dialog closes it, and so does Escape.
    addButton(makeTapScreen(0.5), FILLING).isWayBack = true;
    LayoutGroup& dialog = place<LayoutGroup>(CENTERED);
    dialog.add(makeImage("dialog_popover_480x380"));
    dialog.place(makeLocaLabel(titleKey, 30, {.width = 420}), centeredAt(dialog.width() / 2, 37));
    GuiAnimationHelper::openMenuAnimation(dialog);
    return dialog.place<List>({.centerX = 0, .top = 68}, POPOVER_LIST_SIZE, layout);
}

// The ids must follow the order of the list's items, because the selection index is used on them
// unchecked. The handler owns the ids, so they outlive the caller's vector.
void PickerView::reportPicks(List& list, std::vector<int> ids) {
    picks_ = list.selection.changed.connect(
        [this, ids = std::move(ids)](std::size_t index) { pickedSignal.dispatch(ids[index]); });
}

CountrySelectionView::CountrySelectionView(const std::vector<FootballTeamVO>& teams, int selectedTeam, OriginEnum side,
                                           bool popover)
    : PickerView(side), asPopup(popover) {
    List& list =
        asPopup ? makePopover("1P_TEAM_SELECTION_TITLE", POPOVER_TEAMS) : add<List>(EMBEDDED_LIST_SIZE, EMBEDDED_TEAMS);
    list.setItems<CountryItemRenderer>(teams, origin);
    // Whatever moves it, the list comes to rest on a whole row.
    list.pageLength = TEAM_CELL + list.content.layout.gap.y;

    std::vector<int> ids;
    for (const FootballTeamVO& team : teams) {
        if (team.definitionId == selectedTeam) {
            // The team's own id is pushed after this, so ids.size() is its index: 3 for the fourth
            // team.
            list.selection.select(ids.size());
            list.jumpToItem(ids.size());
            // Rounds to the nearest row. In the popover a page is 72 + 2 = 74, so a position of
            // 100 gives 1.35 and settles on page 1.
            list.jumpToPage(static_cast<int>(std::lround(list.position() / list.pageLength)));
        }
        ids.push_back(team.definitionId);
    }
    // Connected after the selection above, so that preselecting the current team is not reported
    // as a pick.
    reportPicks(list, std::move(ids));
}

void CountrySelectionMediator::initialize() {
    subscriptions += closeOnShade(view);
    // The pick is dispatched while the view still exists, as its origin is needed. An embedded
    // list stays open for further picks.
    subscriptions += view.pickedSignal.connect([this](int teamId) {
        teamSwitched.dispatch({teamId, view.origin});
        if (view.asPopup)
            view.removeFromParent();
    });
}

FormationSelectionView::FormationSelectionView(OriginEnum side) : PickerView(side) {
    List& list = makePopover("SELECT_LINEUP", BoxLayout::tiles(4, {6, 6}, {0, 8}));
    list.setItems<FormationItemRenderer>(FORMATION_IDS);
    reportPicks(list, {FORMATION_IDS.begin(), FORMATION_IDS.end()});
}

void FormationSelectionMediator::initialize() {
    subscriptions += closeOnShade(view);
    subscriptions += view.pickedSignal.connect([this](int formationID) {
        formationSwitched.dispatch({formationID, view.origin});
        view.removeFromParent();
    });
}

} // namespace tormalo
