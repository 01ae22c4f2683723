#include "game/gui/home/HomeScreenView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/application/Runtime.h"
#include "base/util/MathBase.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

#include <numbers>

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

/// Three choices leave the captain room only beside the title and above the first button, where she stands whole, a
/// little smaller than the children of the other cards; the title moves aside.
constexpr Anchor CAPTAIN_CORNER{.right = 16, .top = -16};
constexpr double CAPTAIN_SCALE = 0.74;
constexpr double TITLE_BESIDE_CAPTAIN = -40;

/// The breath of the figures' idle, 3 pixels of their rig at the cards' scale of about 0.56.
constexpr double BREATH_PIXELS = 1.7;
constexpr double BREATH_SECONDS = 1.2;
constexpr double HEAD_LATE_SECONDS = 0.1;
/// A beat exactly, so that every blink is seen, and for as long as any other.
constexpr double BLINK_SECONDS = GuiAnimationHelper::IDLE_BEAT_SECONDS;
/// The waits between blinks lie between these, in steps of the golden ratio.
constexpr double LEAST_BLINK_WAIT = 2.4;
constexpr double BLINK_WAIT_SPAN = 3;

/// Tells each child on the cards a head start of his own, so that no two breathe in step.
double nextKidPhase() {
    struct Kids {
        int count = 0;
    };
    return MathBase::goldenShare(Runtime::state<Kids>().count++) * BREATH_SECONDS;
}

/// A card's header with its children on it.
std::shared_ptr<Sprite> makeCardHeader(std::string_view header, std::initializer_list<std::string_view> kids) {
    auto scene = std::make_shared<Sprite>();
    scene->add(makeImage(header));
    for (const std::string_view kid : kids)
        scene->add<CardKidView>(fmt::format("{}_{}", header, kid));
    return scene;
}

int& listPosition() {
    struct Memory {
        int position = 0;
    };
    return Runtime::state<Memory>().position;
}

} // namespace

CardKidView::CardKidView(std::string_view picture)
    : body_(add(makeImage(fmt::format("{}_body", picture)))),
      head_(add(makeImage(fmt::format("{}_head", picture)))),
      blink_(add(makeImage(fmt::format("{}_blink", picture)))),
      phase_(nextKidPhase()),
      nextBlink_(GuiAnimationHelper::idleBeat() + phase_ + LEAST_BLINK_WAIT) {
    touchable = false;
    blink_.visible = false;
    juggler(JugglerType::UI).add(*this);
    advanceTime(0);
}

void CardKidView::advanceTime(double /*seconds*/) {
    const double time = GuiAnimationHelper::idleBeat() + phase_;
    // On the idle beat, in steps of half a pixel, so that a frame changes only where a step falls.
    const auto breath = [](double at) {
        return std::round(-2 * BREATH_PIXELS * std::sin(2 * std::numbers::pi * at / BREATH_SECONDS)) / 2;
    };
    body_.y = breath(time);
    head_.y = blink_.y = breath(time - HEAD_LATE_SECONDS);
    if (time >= nextBlink_ + BLINK_SECONDS)
        nextBlink_ += BLINK_SECONDS + LEAST_BLINK_WAIT + MathBase::goldenShare(++blinks_) * BLINK_WAIT_SPAN;
    blink_.visible = time >= nextBlink_;
    head_.visible = !blink_.visible;
}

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
    addChild(makeCardHeader("content_header_historymode", {"champion", "rookie"}));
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
    place(makeCardHeader("content_header_multiplayer", {"runner", "striker"}), {.centerX = 0});
    addTitle("MAIN_MENU_MULTIPLAYER_TILE_TITLE", "MAIN_MENU_MULTIPLAYER_TILE_TAGLINE");
    addChoices({{BUTTON_MATCH, "MAIN_MENU_MULTIPLAYER_TILE_BUTTON_MATCH"},
                {BUTTON_PENALTY, "MAIN_MENU_MULTIPLAYER_TILE_BUTTON_PENALTY"}});
}

void TileHotseatModeMediator::initialize() {
    subscriptions += view.onButton(BUTTON_MATCH, [this] { openSingleMatch.dispatch({TYPE_TWO_PLAYER}); });
    subscriptions += view.onButton(BUTTON_PENALTY, [this] { openSingleMatch.dispatch({TYPE_TWO_PLAYER_PENALTY}); });
}

TileTrainingModeView::TileTrainingModeView() {
    place(makeCardHeader("content_header_singleplayer", {"captain"}), CAPTAIN_CORNER).setScale(CAPTAIN_SCALE);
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
