/// Escape, the mouse pointer and the end of the program, as a desktop's user meets them.

#include "base/application/ApplicationSignals.h"
#include "base/backend/EmbeddedBackend.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "base/ui/PanelSignals.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gui/menu/popup/MessagePopups.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/MenuShortcuts.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MatchType;

/// The screen, the popups, and what else Escape may change: "HOME", "MATCH paused pause-menu", "HOME
/// [OptionsPopupView]".
std::string where(GameHarness& game) {
    // The parts are added in a fixed order, popups, paused, pause-menu, tap-screen, and the tests
    // compare the whole text, so an expectation must keep that order. A part appears only while it
    // holds: with the question to leave open, the match is still paused but BUTTON_RESUME cannot
    // be pressed, which gives "MATCH [YesNoPopupView] paused".
    std::string text(game.screen());
    if (const auto popups = game.popups(); !popups.empty())
        text += fmt::format(" [{}]", fmt::join(popups, " "));
    if (game.get<ApplicationModel>().isPause)
        text += " paused";
    if (game.canPress("BUTTON_RESUME"))
        text += " pause-menu";
    if (game.canPress("TAP_SCREEN"))
        text += " tap-screen";
    return text;
}

// One row of the Escape table. `reach` leads from the first screen to the state under test, and
// `before` and `after` are texts from `where`, taken a second after `reach` and a second after
// Escape.
struct EscapeCase {
    const char* name;
    std::function<void(GameHarness&)> reach;
    std::string before;
    std::string after;
    // Passed on when the game is built, because the tutorial's introduction then takes the place
    // of the home screen; `reach` has nothing left to do.
    bool offerTutorial = false;
};

void pressing(GameHarness& game, std::initializer_list<std::string_view> buttons) {
    pressAll(game, buttons);
}

// Waits until the player can act, past the kick-off, during which Escape changes nothing. It has
// the signature of `reach`, so it can stand in the table as it is.
void startTwoPlayerMatch(GameHarness& game) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
}

// Each row is played in a game of its own, so rows may be added or reordered freely. The name
// becomes part of the test's name and must be unique, of letters, digits and underscores only.
const std::vector<EscapeCase> ESCAPES{
    {"Home", [](GameHarness&) {}, "HOME", "HOME"},
    {"OptionsPopup", [](GameHarness& game) { pressing(game, {"BUTTON_OPTIONS"}); }, "HOME [OptionsPopupView]", "HOME"},
    {"HistoryList", [](GameHarness& game) { pressing(game, {"BUTTON_PLAY"}); }, "HISTORY_MODE", "HOME"},
    {"HistoryMap",
     [](GameHarness& game) {
         // The same button name twice: the first press opens the list of events, the second, on
         // that list, the map of an event.
         pressing(game, {"BUTTON_PLAY", "BUTTON_PLAY"});
     },
     "HISTORY_MODE_DETAIL", "HISTORY_MODE"},
    {"StartMatchPopup",
     [](GameHarness& game) {
         pressing(game, {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME"});
     },
     "HISTORY_MODE_DETAIL [StartMatchPopupView]", "HISTORY_MODE_DETAIL"},
    {"EndMatchPopup",
     [](GameHarness& game) {
         pressing(game, {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME", "PLAY"});
         // A defeat, because after a win the closed popup sends the figure walking to the next
         // game, where it opens a StartMatchPopupView that could turn up in the state after
         // Escape.
         finishMatch(game, {.home = 0, .guest = 1});
     },
     "HISTORY_MODE_DETAIL [EndMatchPopupView]", "HISTORY_MODE_DETAIL"},
    {"OkPopup",
     [](GameHarness& game) {
         // Its answer would open a second one; Escape is its exit button, which answers nothing.
         game.get<ShowPopupSignal>().dispatch({std::make_shared<OkPopupView>(OkPopupVO{
             .title = "Title", .text = "Text", .okButtonText = "OK", .onOkCallback = [&game] {
                 game.get<ShowPopupSignal>().dispatch({std::make_shared<OkPopupView>(OkPopupVO{"A", "B", "OK"})});
             }})});
     },
     "HOME [OkPopupView]", "HOME"},
    {"TwoPlayerTeams",
     [](GameHarness& game) {
         pressing(game, {"tile_1", "BUTTON_MATCH"});
     },
     "SELECT_TWO_PLAYER", "HOME"},
    {"TeamPicker",
     [](GameHarness& game) {
         pressing(game, {"tile_1", "BUTTON_MATCH", "BUTTON_CHANGE_GUEST"});
     },
     "SELECT_TWO_PLAYER tap-screen", "SELECT_TWO_PLAYER"},
    {"TournamentTeam",
     [](GameHarness& game) {
         pressing(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT"});
     },
     "SELECT_ONE_PLAYER", "HOME"},
    {"Tournament",
     [](GameHarness& game) {
         pressing(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_SELECT"});
     },
     "TOURNAMENT", "HOME"},
    {"Missions", [](GameHarness& game) { pressing(game, {"BUTTON_MISSIONS"}); }, "MISSIONS", "HOME"},
    {"MissionsFromHistory",
     [](GameHarness& game) {
         // Differs from the row above only in where the missions were opened from: the way back
         // leads to the history list, not to the home screen.
         pressing(game, {"BUTTON_PLAY", "BUTTON_MISSIONS"});
     },
     "MISSIONS", "HISTORY_MODE"},
    {"Leaderboard", [](GameHarness& game) { pressing(game, {"BUTTON_LEADERBOARD"}); }, "LEADERBOARD", "HOME"},
    {"KickOffBanner",
     [](GameHarness& game) {
         // Does not wait for the player's turn as the other match rows do. With the second that
         // the test adds, Escape comes 1.5 seconds after the start.
         game.startMatch(TYPE_TWO_PLAYER, 1, 2);
         game.step(0.5);
     },
     "MATCH", "MATCH"},
    {"RunningMatch", startTwoPlayerMatch, "MATCH", "MATCH paused pause-menu"},
    {"PauseMenu",
     [](GameHarness& game) {
         startTwoPlayerMatch(game);
         pressing(game, {"BUTTON_PAUSE"});
     },
     "MATCH paused pause-menu", "MATCH"},
    {"QuestionToLeave",
     [](GameHarness& game) {
         startTwoPlayerMatch(game);
         // Escape takes back only the question: the popup goes, the pause menu can be reached
         // again, and the match stays paused.
         pressing(game, {"BUTTON_PAUSE", "BUTTON_EXIT"});
     },
     "MATCH [YesNoPopupView] paused", "MATCH paused pause-menu"},
    {"Result",
     [](GameHarness& game) {
         game.startMatch(TYPE_TWO_PLAYER, 1, 2);
         finishMatch(game, {.home = 1, .guest = 0});
     },
     "MATCH_RESULT", "MATCH_RESULT"},
    {"TutorialIntroduction", [](GameHarness&) {}, "TUTORIAL_INTRODUCTION tap-screen",
     "TUTORIAL_INTRODUCTION tap-screen", true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EscapeCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const EscapeCase& escape, std::ostream* stream) {
    *stream << escape.name;
}

// Holds no game, since the game can be built only once the parameter has said whether the tutorial
// is offered.
struct Escape : testing::TestWithParam<EscapeCase> {};

/// Escape does what the way back on the screen would do, the topmost first; where there is none, nothing happens.
TEST_P(Escape, DoesWhatTheWayBackDoes) {
    const EscapeCase& escape = GetParam();
    TestGame game({.offerTutorial = escape.offerTutorial});
    game.skipSplash();
    escape.reach(game);
    // Gives popups and screen changes a second to settle, so that the state compared is the one
    // that lasts.
    game.step(1);
    ASSERT_EQ(where(game), escape.before);
    // The buttons pressed on the way here may have clicked too; only sounds started after this
    // point belong to Escape.
    game.device().recorder.started.clear();

    game.game().goBack();
    game.step(1);
    EXPECT_EQ(where(game), escape.after);
    const bool hasClicked = std::ranges::count(game.device().recorder.started, "button_click") > 0;
    // A click is due where the state changed, except where a tap on the screen was the way back.
    // OptionsPopup goes from "HOME [OptionsPopupView]" to "HOME" and clicks; TeamPicker loses its
    // "tap-screen" silently; Home stays "HOME" and is silent as well.
    EXPECT_EQ(hasClicked, escape.after != escape.before && !escape.before.ends_with("tap-screen"))
        << "a button that Escape presses clicks, and nothing else does";
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, Escape, testing::ValuesIn(ESCAPES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EscapeDuringTheSplash, IsIgnored) {
    TestGame game;
    game.step(1);
    // Comes one second into the start, before the splash is skipped. Reaching HOME afterwards
    // shows that the early Escape neither stopped the start nor was kept for later.
    game.game().goBack();
    game.skipSplash();
    EXPECT_EQ(game.screen(), "HOME");
}

// Draws a new frame before reading, so the value belongs to the current state. It is the sum of
// the three low bytes, from 0 to 765, without the top byte: 0x00102030 gives 16 + 32 + 48 = 96.
std::uint32_t brightness(GameHarness& game, Point point) {
    OffscreenRenderer& renderer = game.device().renderer;
    renderer.render(game.game().draw());
    const std::uint32_t pixel = renderer.pixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    return (pixel >> 16U & 0xFFU) + (pixel >> 8U & 0xFFU) + (pixel & 0xFFU);
}

// Looks only among the buttons that can be reached now, and throws with the name if there is none,
// so that a test does not go on with a meaningless point.
Point positionOf(GameHarness& game, std::string_view name) {
    const auto buttons = game.buttons();
    const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
    if (button == buttons.end())
        throw std::runtime_error(fmt::format("No button \"{}\" can be reached", name));
    return button->position;
}

/// A button under the pointer is lighter and shows a hand, for as long as it is the one that a click would reach.
TEST_F(GameTest, TheButtonUnderThePointerLightsUpUntilSomethingCoversIt) {
    const Point options = positionOf(game, "BUTTON_OPTIONS");
    // y grows downwards, so this point lies 80 above the button and `skin` 28 below its middle.
    const Point beside = options + Point{0, -80};
    // Below the icon, on the skin: the icon and the lettering are not lightened.
    const Point skin = options + Point{0, 28};
    const std::uint32_t unlit = brightness(game, skin);

    game.game().hover(beside);
    EXPECT_FALSE(game.game().isPointerOnControl());
    game.game().hover(options);
    EXPECT_TRUE(game.game().isPointerOnControl());
    const std::uint32_t lit = brightness(game, skin);
    // The limits apply to the sum of three channels: 30 is about 10 for each channel, 150 about
    // 50.
    EXPECT_GT(lit, unlit + 30);
    EXPECT_LT(lit, unlit + 150) << "a slight brightening, not a white patch";
    const DrawList shown = game.game().draw();
    game.step(1);
    EXPECT_EQ(game.game().draw().vertices.size(), shown.vertices.size()) << "a resting pointer changes nothing";

    // A click opens a popup under the resting pointer.
    game.tap(options);
    game.step(1);
    ASSERT_THAT(game.popups(), ElementsAre("OptionsPopupView"));
    // The pointer has rested since the popup opened, so the answer has to follow from what now
    // lies on top, not from a new movement.
    game.game().draw();
    EXPECT_FALSE(game.game().isPointerOnControl()) << "the popup's shade lies over the button";
    game.press("BUTTON_EXIT");
    game.step(1);
    EXPECT_EQ(brightness(game, skin), lit) << "uncovered, the button is under the pointer again";

    game.game().hover(std::nullopt);
    EXPECT_FALSE(game.game().isPointerOnControl());
    EXPECT_EQ(brightness(game, skin), unlit);
}

/// Closing the window, SIGTERM, SIGINT and SIGHUP all end in `quit`.
struct Quit : GameTest {
    // Reads what is stored, not what the model holds. Where nothing has been stored yet, it gives
    // counts of zero.
    MissionCountsVO storedCounts() {
        return game.get<ILocalStorageService>()
            .loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID)
            .value_or(MissionCountsVO{});
    }
};

TEST_F(Quit, KeepsWhatARunningMatchHasCountedAndTheSessionAcrossARestart) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    // As a match that counts for missions would have counted so far, with no star earned by it.
    game.get<MissionsModel>().lifetimeCounts.globalClashCountVO.clashesWon = 3;
    game.get<SessionStatsModel>().sessionStatsVO.gamesStarted = 7;
    // Shows that the 3 exists only in memory so far; finding it stored below is therefore the work
    // of `quit`.
    ASSERT_EQ(storedCounts().globalClashCountVO.clashesWon, 0);

    game.game().quit();
    EXPECT_EQ(storedCounts().globalClashCountVO.clashesWon, 3);
    game.restart();
    game.skipSplash();
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.globalClashCountVO.clashesWon, 3)
        << "the backend has the counts too, or its older ones would win at the start";
    EXPECT_EQ(game.get<SessionStatsModel>().sessionStatsVO.gamesStarted, 7);
    EXPECT_EQ(game.screen(), "HOME") << "a match that was left is not taken up again";
}

TEST_F(Quit, KeepsTheRunningTournament) {
    pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_SELECT"});
    ASSERT_TRUE(game.get<TournamentModel>().tournamentVO);
    // A copy, because the comparison comes after the restart, when the model has been filled again
    // from the saves.
    const TournamentVO drawn = *game.get<TournamentModel>().tournamentVO;
    game.game().quit();
    game.restart();
    game.skipSplash();
    EXPECT_EQ(game.get<TournamentModel>().tournamentVO, drawn);
}

TEST(QuitDuringTheStartUp, WritesNothingOverTheSaves) {
    // Declared outside the block so that the folder outlives the first game and the second one can
    // start on it.
    const TempFolder saves;
    {
        TestGame game({.dataFolder = saves.path()});
        game.skipSplash();
        game.get<MissionsModel>().lifetimeCounts.globalClashCountVO.clashesWon = 3;
        game.game().quit();
        game.restart();
        // Ends the restarted game before its splash is skipped. If this wrote out counts that had
        // not been loaded yet, the 3 saved by the first `quit` would be lost.
        game.game().quit();
    }
    // Without the backend's copy, the next start has only the device's saves to go by.
    std::filesystem::remove(saves.path() + "/" + std::string(EmbeddedBackend::FILE_NAME));
    TestGame game({.dataFolder = saves.path()});
    game.skipSplash();
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.globalClashCountVO.clashesWon, 3);
}

} // namespace
} // namespace tormalo
