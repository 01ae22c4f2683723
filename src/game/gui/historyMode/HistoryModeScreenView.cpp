/*
 * Fills the list of history events with a tile for each and reports which one the user opens. The
 * mediator looks for the event to start on and hands the model's list to the view, which replaces
 * all its tiles. A tile settles its content once, in its constructor, so new progress shows only
 * through another fill. Tiles and button handlers refer to the model's events without copying
 * them, so those events must stay in place while the tiles exist.
 */
#include "game/gui/historyMode/HistoryModeScreenView.h"

#include "game/assets/TormaloAssets.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

namespace tormalo {
namespace {

constexpr double MARKER_SPACING = 44;
constexpr Point TROPHY_CENTRES[] = {{65, 160}, {400, 160}};
constexpr double TROPHY_SCALE = 0.4;
constexpr Anchor TILE_FOOT{.centerX = 0, .bottom = 30};
/// The host's badge ends above the title, and the star count stays inside its bar, right of the bar's star.
constexpr Anchor BADGE_TOP{.centerX = 0, .top = 16};
constexpr Anchor STAR_COUNT{.centerX = 45, .centerY = -28};
/// The dots come up while the list slides in.
constexpr double DOTS_FADE_SECONDS = 1.5;

// A country without a background of its own falls back to the world picture, so a new event needs
// no new picture to be shown.
const Texture& hostMotif(std::string_view country) {
    const Texture* own = Assets::manager().findTexture(fmt::format("content_tileback_{}", country));
    return own ? *own : Assets::texture("content_tileback_world");
}

} // namespace

HistoryModeItemRenderer::HistoryModeItemRenderer(const HistoryModeEventVO& event) : event(event) {
    const HistoryModeEventInfoVO& info = event.info;
    add(makeImage(hostMotif(info.eventCountry)));
    if (!event.isLocked())
        add(makeImage("content_tilemisc"));
    place(makeImage(TormaloAssets::getLogoTexture(info.eventCountry)), BADGE_TOP);
    place(makeLabel(fmt::format("{} {}", Loca::getString("COUNTRY_" + info.eventCountry), info.eventYear), 30,
                    {.width = 400}),
          {.centerX = 0, .top = 64});
    place(makeLocaLabel("EVENT_TYPE_" + info.eventType, 20, {.width = 400}, FontNames::KOMIKA_GOLD),
          {.centerX = 0, .top = 95});

    // A locked tile ends here, before stars, trophies and button are added.
    if (event.isLocked()) {
        place(makeImage("content_tile_lock"), {.centerX = 0, .centerY = 30});
        place(makeLocaLabel("HISTORY_MENU_LOCKED", 30, {.width = 400}), {.centerX = 0, .centerY = 100});
        place(makeLocaLabel("HISTORY_MENU_LOCKED_2", 20, {.width = 400}, FontNames::KOMIKA_TEXT_WHITE),
              {.centerX = 0, .centerY = 140});
        return;
    }
    place(makeLabel(fmt::format("{}/{}", event.getTotalStars(), event.getMaxStars()), 30), STAR_COUNT);
    addTrophies();
    // Both branches use the same button name, so a won event opens through the same handler as one
    // under way.
    if (event.isWon()) {
        place(makeLocaLabel("HISTORY_MENU_COMPLETED", 20, {.width = 400}, FontNames::KOMIKA_TEXT_WHITE),
              {.centerX = 0, .centerY = 59});
        addButton(makeTextButton(BUTTON_PLAY, Loca::getString("HISTORY_MENU_VIEW_MAP"), Skins::ORANGE, 30), TILE_FOOT);
    } else {
        addProgressRow();
        addButton(makeTextButton(BUTTON_PLAY, Loca::getString("HISTORY_MENU_CONTINUE"), Skins::GREEN, 30), TILE_FOOT);
    }
}

void HistoryModeItemRenderer::addProgressRow() {
    auto row = std::make_shared<Sprite>();
    for (int gameId = 0; gameId < event.getGameCount(); ++gameId) {
        // A recorded score is what marks a game as complete.
        const bool won = event.getGameProgress(gameId).score.has_value();
        Image& marker = row->add(makeImage(won ? "progress_episodes_complete" : "progress_episodes_incomplete"));
        // Three games put their markers at 0, 44 and 88; the row is then centred as a whole.
        marker.x = MARKER_SPACING * gameId;
    }
    place(std::move(row), {.centerX = 0, .centerY = 60});
}

void HistoryModeItemRenderer::addTrophies() {
    for (const Point centre : TROPHY_CENTRES) {
        Image& cup = add<Image>(TormaloAssets::getTrophyTexture(event.info.eventType));
        // With the pivot in the cup's middle, the position below means its centre, whatever the
        // picture's size or scale.
        cup.alignPivot();
        cup.setScale(TROPHY_SCALE);
        cup.setPosition(centre.x, centre.y);
    }
}

HistoryModeScreenView::HistoryModeScreenView() {
    GuiAnimationHelper::fadeInAnimation(pageIndicator(), DOTS_FADE_SECONDS);
}

void HistoryModeScreenView::addListData(const std::vector<HistoryModeEventVO>& events, int selectedIndex) {
    // The old handlers are dropped before the tiles they belong to.
    tileButtons_.clear();
    removeTiles();
    for (const HistoryModeEventVO& event : events) {
        HistoryModeItemRenderer& tile = addTile<HistoryModeItemRenderer>(event);
        // The captured reference is to the element in `events`, not to the loop's variable, so it
        // stays good after the loop.
        tileButtons_ +=
            tile.onButton(HistoryModeItemRenderer::BUTTON_PLAY, [this, &event] { onPlayEventSignal.dispatch(event); });
    }
    selectTile(selectedIndex);
}

void HistoryModeScreenMediator::initialize() {
    subscriptions += view.onPlayEventSignal.connect([this](const HistoryModeEventVO& event) {
        openDetailScreen.dispatch({event, false});
    });
    subscriptions += dataUpdated.connect([this] { fillList(); });
    fillList();
}

void HistoryModeScreenMediator::fillList() {
    const auto inProgress = std::ranges::find_if(model.events, &HistoryModeEventVO::isInProgress);
    // Events that are won, won and in progress give 2; with none in progress the list starts at 0.
    const int start = inProgress == model.events.end() ? 0 : static_cast<int>(inProgress - model.events.begin());
    view.addListData(model.events, start);
}

} // namespace tormalo
