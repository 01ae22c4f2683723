#include "game/gui/home/HomeScreenView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

using enum MatchType;

using TileHistoryModeConstants::BUTTON_PLAY;
using TileTrainingModeConstants::BUTTON_MATCH;
using TileTrainingModeConstants::BUTTON_PENALTY;
using TileTrainingModeConstants::BUTTON_TOURNAMENT;

constexpr double BUTTON_FONT_SIZE = 25;
constexpr double BUTTON_GAP = 4;
constexpr Anchor TILE_FOOT{.centerX = 0, .bottom = 32};

/// Three choices leave the captain room only beside the title, clear of the first button; the title moves aside.
constexpr double CAPTAIN_SCALE = 0.68;
constexpr Anchor CAPTAIN_CORNER{.right = 12, .top = 0};
constexpr double TITLE_BESIDE_CAPTAIN = -40;

int& listPosition() {
    struct Memory {
        int position = 0;
    };
    return Runtime::state<Memory>().position;
}

} // namespace

HomeScreenView::HomeScreenView() {
    addTile<TileHistoryModeView>();
    addTile<TileHotseatModeView>();
    addTile<TileTrainingModeView>();
    selectTile(listPosition());
}

void HomeScreenView::pageIndicatorChanged(int position) {
    listPosition() = position;
}

TileHistoryModeView::TileHistoryModeView() {
    add(makeImage("content_tileback_world"));
    add(makeImage("content_header_historymode"));
    place(makeLocaLabel("MAIN_MENU_HISTORY_MODE_TILE_TAGLINE1", 20, {.width = 400}, FontNames::KOMIKA_GOLD),
          {.centerX = 0, .centerY = 42});
    place(makeLocaLabel("MAIN_MENU_HISTORY_MODE_TILE_TAGLINE2", 20, {.width = 400}, FontNames::KOMIKA_GOLD),
          {.centerX = 0, .centerY = 66});
    const std::string label = Loca::getString("MAIN_MENU_HISTORY_MODE_TILE_BUTTON");
    addButton(makeTextButton(BUTTON_PLAY, label, Skins::GREEN, BUTTON_FONT_SIZE), TILE_FOOT);
}

void TileHistoryModeMediator::initialize() {
    subscriptions += view.onButton(BUTTON_PLAY, [this] {
        showMenuScreen.dispatch({ScreenConstants::HISTORY_MODE, {}, ScreenTransition::SLIDE_UP});
    });
}

void TileMatchModeView::addTitle(std::string_view titleKey, std::string_view taglineKey, double centerX) {
    Box& lines = place<Box>({.centerX = centerX, .top = 42}, BoxLayout::column(0));
    lines.add(makeLocaLabel(titleKey, 35, {.width = 220}));
    lines.add(makeLocaLabel(taglineKey, 23, {.width = 220}, FontNames::KOMIKA_GOLD));
}

void TileMatchModeView::addChoices(std::initializer_list<Choice> choices) {
    Box& stack = place<Box>(TILE_FOOT, BoxLayout::column(BUTTON_GAP));
    for (const auto& [button, key] : choices)
        addButton(stack.add(makeTextButton(button, Loca::getString(key), Skins::ORANGE, BUTTON_FONT_SIZE)));
}

TileHotseatModeView::TileHotseatModeView() {
    place(makeImage("content_header_multiplayer"), {.centerX = 0});
    addTitle("MAIN_MENU_MULTIPLAYER_TILE_TITLE", "MAIN_MENU_MULTIPLAYER_TILE_TAGLINE");
    addChoices({{BUTTON_MATCH, "MAIN_MENU_MULTIPLAYER_TILE_BUTTON_MATCH"},
                {BUTTON_PENALTY, "MAIN_MENU_MULTIPLAYER_TILE_BUTTON_PENALTY"}});
}

void TileHotseatModeMediator::initialize() {
    subscriptions += view.onButton(BUTTON_MATCH, [this] { openSingleMatch.dispatch({TYPE_TWO_PLAYER}); });
    subscriptions += view.onButton(BUTTON_PENALTY, [this] { openSingleMatch.dispatch({TYPE_TWO_PLAYER_PENALTY}); });
}

TileTrainingModeView::TileTrainingModeView() {
    auto captain = makeImage("content_header_singleplayer");
    captain->setScale(CAPTAIN_SCALE);
    place(std::move(captain), CAPTAIN_CORNER);
    addTitle("MAIN_MENU_SINGLEPLAYER_TILE_TITLE", "MAIN_MENU_SINGLEPLAYER_TILE_TAGLINE", TITLE_BESIDE_CAPTAIN);
    addChoices({{BUTTON_TOURNAMENT, "MAIN_MENU_SINGLEPLAYER_TILE_TOURNAMENT"},
                {BUTTON_MATCH, "MAIN_MENU_SINGLEPLAYER_TILE_MATCH"},
                {BUTTON_PENALTY, "MAIN_MENU_SINGLEPLAYER_TILE_PENALTY"}});
}

void TileTrainingModeMediator::initialize() {
    subscriptions += view.onButton(BUTTON_TOURNAMENT, [this] { openTournament.dispatch(); });
    subscriptions += view.onButton(BUTTON_MATCH, [this] { openSingleMatch.dispatch({TYPE_ONE_PLAYER}); });
    subscriptions += view.onButton(BUTTON_PENALTY, [this] { openSingleMatch.dispatch({TYPE_ONE_PLAYER_PENALTY}); });
}

} // namespace tormalo
