/*
 * Builds the missions screen: a scrolling list with one row per mission and, below a divider, a
 * bar for the total over them. The mediator fills the view once from the model, first the list and
 * then the total, and links the exit button to the signal for the last menu screen. A row reads
 * its mission only while it is being constructed, so a later change in the model shows only after
 * addMissionListData() has run again.
 */
#include "game/gui/menu/missions/MissionsMenuView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

/// Wider than its rows, so that the scroll bar runs beside them, and four rows high. The rows are drawn a little under
/// full size for that, and the list rests on whole rows: a row that is cut through its text looks broken.
constexpr double ROW_SCALE = 0.92;
constexpr double ROW_HEIGHT = 100 * ROW_SCALE;
// Comes to about 656.5 by 368: four rows of 92, and 30 of width beyond the scaled row. Starting at
// LIST_TOP, the list ends at 443, just above the divider at 446.
constexpr Point LIST_SIZE{681 * ROW_SCALE + 30, 4 * ROW_HEIGHT};
constexpr double LIST_TOP = 75;

/// In a row, the stars and the bar share a middle, and the title and the description a left edge.
constexpr double PROGRESS_X = 100;
constexpr double TEXT_X = 218;
constexpr double TEXT_WIDTH = 440;

std::string progressText(int value, int maximum) {
    return fmt::format("{}/{}", value, maximum);
}

} // namespace

MissionItemStarView::MissionItemStarView(int starAmount, int stars) : Box(BoxLayout::row(0)) {
    // With 3 levels and 2 stars this gives full, full, empty.
    for (int star = 0; star < starAmount; ++star)
        add(makeImage(star < stars ? "icon_star_mid_full" : "icon_star_mid_empty", 0.6));
}

MissionItemRenderer::MissionItemRenderer(const MissionVO& mission) {
    size = add(makeImage("itemlist_missions")).bounds().size();
    const std::string id(nameOf(mission.id));

    // centerY counts from the row's middle, so taking off half the height makes 21 a distance from
    // the top edge.
    place(makeLocaLabel("MISSION_TITLE_" + id, 19, {.width = TEXT_WIDTH, .align = Align::START}),
          {.left = TEXT_X, .centerY = 21 - size->y / 2});
    auto& stars = place<MissionItemStarView>(centeredAt(PROGRESS_X, 30), mission.levelAmount(), mission.stars);
    // A finished mission returns from this branch before currentGoal() is asked for; the
    // description and the bar below are built only while a goal remains.
    if (mission.isDone()) {
        stars.setScale(1.5);
        setAnchor(stars, centeredAt(TEXT_X + TEXT_WIDTH / 2, 63));
        place(makeImage("trophy", 0.72), centeredAt(PROGRESS_X, 48));
        return;
    }

    const TextBox description{.width = TEXT_WIDTH, .height = 50, .align = Align::START, .wrap = true};
    place(makeLabel(Loca::getString("MISSION_TEXT_" + id, mission.currentGoal()), 20, description,
                    FontNames::KOMIKA_TEXT_BLACK),
          {.left = TEXT_X, .top = 38});

    auto& bar = place<ProgressBar>(centeredAt(PROGRESS_X, 66), Assets::texture("progress_missions0_bg"),
                                   Assets::texture("progress_missions0_fill"), Insets{1, 1, 1, 1});
    bar.setProgress(mission.counter, mission.currentGoal());
    bar.place(makeLabel(progressText(mission.counter, mission.currentGoal()), 15, {}, FontNames::KOMIKA_TEXT_BLACK),
              CENTERED);
}

MissionsMenuView::MissionsMenuView() : BasicMenuView(true) {
    setHeadline(Loca::getString("MISSIONS_HEADER"));
    list_ = &place<List>({.centerX = 0, .top = LIST_TOP}, LIST_SIZE, BoxLayout::column(0));
    list_->pageLength = ROW_HEIGHT;
    place(makeImage("asset_trenner"), {.centerX = 0, .top = 446}).touchable = false;
    totalBar_ = &place<ProgressBar>({.centerX = 0, .top = 462}, Assets::texture("progress_missions1_bg"),
                                    Assets::texture("progress_missions1_fill"),
                                    Insets{.left = 3, .top = 2, .right = 3, .bottom = 4});
    totalText_ = &totalBar_->place(makeLabel("", 24), CENTERED);
}

void MissionsMenuView::addMissionListData(const std::vector<MissionVO>& missions) {
    list_->setItems<MissionItemRenderer>(missions);
    // The scale is set on the row objects, so this has to follow setItems(), which makes them, on
    // every call.
    for (const auto& row : list_->content.children())
        row->setScale(ROW_SCALE);
}

void MissionsMenuView::setMissionProgress(int value, int maximum) {
    totalBar_->setProgress(value, maximum);
    totalText_->setText(progressText(value, maximum));
}

void MissionsMenuMediator::initialize() {
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { showLastMenuScreen.dispatch(); });
    view.addMissionListData(model.missions);
    view.setMissionProgress(model.getTotalStars(), model.getMissionLevels());
}

} // namespace tormalo
