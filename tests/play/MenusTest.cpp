/*
 * Walks through the menus between home and the start of a match by pressing buttons by name, and
 * checks which screen and which buttons each step leads to. The fixture starts on the home screen
 * and records the matches that the menus ask for, so a test can compare a whole selection with the
 * match that comes out of it. Other tests measure the drawn frame itself: where pictures and
 * buttons lie, and how much of the screen changes from one frame to the next.
 */
#include "framework/controls/PopupManager.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/team/TeamSignals.h"
#include "game/gui/home/HomeScreenView.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Scrolls the open list of teams to one end.
void spinWheel(GameHarness& game, double notches) {
    // The wheel turns at a point beside the middle of the screen, over the list. Positive notches
    // go towards the last team and negative ones towards the first; 20 reach the end, while 1
    // moves the list only a little.
    game.game().wheel(game.get<Stage>().localBounds().center() + Point{60, 0}, notches);
    game.step(1);
}

struct Menus : GameTest {
    // Runs after the members below are initialised, so the recording of matches is already
    // connected on the way home.
    Menus() { goHome(game); }

    const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
    // Built from the list above, which therefore has to be declared first. The buttons in the
    // pickers carry these names.
    const std::string firstTeam = fmt::format("TEAM_{}", teams.front());
    const std::string lastTeam = fmt::format("TEAM_{}", teams.back());

    // Declared before the subscription that fills it, so it is still there when the subscription
    // is destroyed.
    std::vector<MatchVO> started;
    const Subscription starts =
        game.get<InitMatchSignal>().connect([this](const MatchVO& match) { started.push_back(match); });
};

TEST_F(Menus, OnlyTheCentredTileIsLiveAndHomeRemembersItForTheRun) {
    EXPECT_TRUE(game.canPress("BUTTON_PLAY"));
    EXPECT_TRUE(game.shows("0/211"));
    game.tap({900, 435});
    game.step(1);
    EXPECT_EQ(game.screen(), "HOME") << "a tap on the button of a side tile only centres the tile";
    EXPECT_TRUE(game.canPress("BUTTON_PENALTY"));
    EXPECT_FALSE(game.canPress("BUTTON_PLAY"));

    // The drag starts where a tile's button lies and moves 150 to the left. It must count as a
    // swipe only: the next tile comes to the centre and no screen opens.
    game.drag({600, 435}, {450, 435});
    game.step(1);
    EXPECT_TRUE(game.canPress("BUTTON_TOURNAMENT")) << "a swipe that begins on a button only turns the page";

    // Cleared after the swipes, so the list below holds only what the two presses start: two
    // clicks and no new start of the menu music, which is still audible.
    game.device().recorder.started.clear();
    pressAll(game, {"BUTTON_MATCH"});
    EXPECT_FALSE(game.canPress("BUTTON_OPTIONS"));
    pressAll(game, {"BUTTON_EXIT"});
    EXPECT_TRUE(game.canPress("BUTTON_TOURNAMENT"));
    EXPECT_THAT(game.device().recorder.started, ElementsAre("button_click", "button_click"));
    EXPECT_TRUE(game.device().recorder.isAudible("music_menu"));

    // The centred tile is kept only while the game runs. After a restart the first one, with
    // BUTTON_PLAY, is live again.
    game.restart();
    game.skipSplash();
    goHome(game);
    EXPECT_TRUE(game.canPress("BUTTON_PLAY"));
}

/// Every object of that class within `object`, itself included, but not those within one found.
template <class T>
std::vector<T*> within(DisplayObject& object) {
    // A match ends the descent at that point, so a button inside another button would not be
    // listed separately.
    if (auto* found = dynamic_cast<T*>(&object))
        return {found};
    std::vector<T*> all;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            std::ranges::copy(within<T>(*child), std::back_inserter(all));
    return all;
}

// Brings rectangles from different parents into the screen's coordinates, without which they could
// not be compared.
Rect onScreen(DisplayObject& object, const Rect& part) {
    return object.transformToScreen()(part);
}

TEST_F(Menus, NoButtonOfAModeCardCoversItsChildrenOrTheirBall) {
    game.game().draw(); // which lays the cards out
    // Shared by all cards, so that each header is checked once even though several children stand
    // in it.
    std::set<Sprite*> headers;
    for (BasicTileMenuItemView* card : within<BasicTileMenuItemView>(game.get<Stage>())) {
        std::vector<Rect> buttons;
        for (Button* button : within<Button>(*card))
            buttons.push_back(onScreen(*button, button->localBounds()));
        // A card without buttons would pass the overlap check without testing anything.
        ASSERT_FALSE(buttons.empty());
        // A card's header is the sprite that holds its children, and what it shows is the stored part of its pictures.
        for (const CardKidView* kid : within<CardKidView>(*card)) {
            if (!headers.insert(kid->parent()).second)
                continue;
            // Takes in every picture below the header, the ball's as well as the children's, and
            // holds each against all buttons of the card.
            for (Image* picture : within<Image>(*kid->parent()))
                for (const Rect& button : buttons)
                    EXPECT_TRUE(onScreen(*picture, picture->texture().region).intersectedWith(button).isEmpty())
                        << typeid(*card).name();
        }
    }
    // Guards the loops above: if the cards or the children were not found, no overlap would be
    // checked and the test would pass.
    EXPECT_EQ(headers.size(), 3) << "the three cards' headers";
}

TEST_F(Menus, EachPickerChangesItsOwnSideAndTheMatchStartsAsChosen) {
    pressAll(game, {"tile_1", "BUTTON_MATCH", "BUTTON_CHANGE_GUEST"});
    spinWheel(game, 20);
    // The second press on the same team selects nothing new, so the picker stays open and has to
    // be closed with TAP_SCREEN before the other side's can be opened.
    pressAll(game, {lastTeam, "BUTTON_CHANGE_GUEST", lastTeam});
    EXPECT_FALSE(game.canPress("BUTTON_START")) << "a tap on the selected team leaves the picker open";
    pressAll(game, {"TAP_SCREEN", "BUTTON_CHANGE_HOME"});
    spinWheel(game, -20);
    // The first team may be the one that the menu drew.
    pressAll(game, {firstTeam});
    // If home already has the first team, the tap above left the picker open and it still has to
    // be closed. Otherwise the selection has closed it, and there is no TAP_SCREEN to press.
    if (game.canPress("TAP_SCREEN"))
        pressAll(game, {"TAP_SCREEN"});
    pressAll(game, {"BUTTON_CHANGE_GUEST_FORMATION", "FORMATION_6", "BUTTON_CHANGE_GUEST_FORMATION", "TAP_SCREEN",
                    "BUTTON_START"});

    ASSERT_EQ(started.size(), 1);
    const MatchVO& match = started.front();
    EXPECT_EQ(match.gameMode, GameModeEnum::HOTSEAT);
    EXPECT_EQ(match.homeTeam.definitionId, teams.front());
    // Formation 6 was chosen for the guests only, so home must still have its team's default.
    // Opening the guests' picker again and leaving it by TAP_SCREEN must not undo the 6.
    EXPECT_EQ(match.homeTeam.formation->definitionId, match.homeTeam.defaultFormation);
    EXPECT_EQ(match.guestTeam.definitionId, teams.back());
    EXPECT_EQ(match.guestTeam.formation->definitionId, 6);
}

/// Says whether the teams that a touch can reach are four whole rows, one of which holds this team if one is given.
testing::AssertionResult showsWholeRows(GameHarness& game, std::optional<int> team = {}) {
    // Sets, so the sizes count different teams and different heights. Four rows of five make 20
    // names; a fifth row that is partly visible would raise both counts. The heights are compared
    // exactly, so the buttons of a row must share one y.
    std::set<std::string> names;
    std::set<double> rows;
    for (const ReachableButton& button : game.buttons())
        if (button.name.starts_with("TEAM_")) {
            names.insert(button.name);
            rows.insert(button.position.y);
        }
    // A row that is cut can still be touched, and adds to both.
    if (names.size() != 20 || rows.size() != 4)
        return testing::AssertionFailure() << names.size() << " teams in " << rows.size() << " rows";
    if (team && !names.contains(fmt::format("TEAM_{}", *team)))
        return testing::AssertionFailure() << "team " << *team << " is not shown";
    return testing::AssertionSuccess();
}

TEST_F(Menus, AListOfTeamsOpensAroundTheSelectedTeamAndRestsOnWholeRows) {
    pressAll(game, {"tile_1", "BUTTON_MATCH"});
    for (const int team : {teams.front(), teams[teams.size() / 2], teams.back()}) {
        // The signal sets the team without using the picker, so where the list opens depends only
        // on the selected team and not on an earlier scroll.
        game.get<TeamSwitchedSignal>().dispatch({team, OriginEnum::HOME});
        pressAll(game, {"BUTTON_CHANGE_HOME"});
        EXPECT_TRUE(showsWholeRows(game, team));
        pressAll(game, {"TAP_SCREEN"});
    }
    // Back to the first team, which leaves the list room to move when the wheel turns towards the
    // end.
    game.get<TeamSwitchedSignal>().dispatch({teams.front(), OriginEnum::HOME});
    pressAll(game, {"BUTTON_CHANGE_HOME"});
    spinWheel(game, 1);
    EXPECT_TRUE(showsWholeRows(game)) << "after a turn of the wheel";
    const Point middle = game.get<Stage>().localBounds().center();
    // A short drag may end between two rows. The two seconds after it give the list time to settle
    // on whole ones.
    game.drag(middle, middle - Point{0, 40});
    game.step(2);
    EXPECT_TRUE(showsWholeRows(game)) << "after a drag";

    pressAll(game, {"TAP_SCREEN", "BUTTON_EXIT", "tile_2", "BUTTON_TOURNAMENT"});
    EXPECT_TRUE(showsWholeRows(game));
}

TEST_F(Menus, AnAbandonedSelectionStartsNothingLater) {
    pressAll(game, {"tile_1", "BUTTON_MATCH"});
    EXPECT_TRUE(game.shows("Player 2"));
    // The first selection, for two players, is left without a start. If it still listened,
    // BUTTON_START would record two matches and the first would not be the shoot-out against the
    // AI.
    pressAll(game, {"BUTTON_EXIT", "tile_2", "BUTTON_PENALTY"});
    EXPECT_TRUE(game.shows("AI"));
    EXPECT_FALSE(game.canPress("BUTTON_CHANGE_HOME_FORMATION"));
    pressAll(game, {"BUTTON_START"});
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.front().gameMode, GameModeEnum::PENALTY_SHOOT_OUT_AI);
}

TEST_F(Menus, TheTournamentSelectionForgetsItsLastShowingAndDrawsOneTournament) {
    std::vector<TeamSelectedVO> selections;
    const Subscription listening =
        game.get<TeamSelectedSignal>().connect([&](const TeamSelectedVO& vo) { selections.push_back(vo); });
    // Formation 3 is chosen in a showing that is then left. The next showing must begin afresh, so
    // the selection below is expected with DEFAULT_FORMATION and not with 3.
    pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_CHANGE_FORMATION", "FORMATION_3", "BUTTON_EXIT",
                    "BUTTON_TOURNAMENT"});
    spinWheel(game, 20);
    pressAll(game, {lastTeam});
    EXPECT_TRUE(game.shows(game.get<FootballTeamModel>().createTeamById(teams.back()).country));
    pressAll(game, {"BUTTON_SELECT"});
    EXPECT_THAT(selections, ElementsAre(FieldsAre(teams.back(), DEFAULT_FORMATION)));
    EXPECT_EQ(game.screen(), "TOURNAMENT");

    // Now that a tournament is drawn, its button leads straight to it. BUTTON_SELECT isn't pressed
    // again, so arriving at the screen shows that the selection was skipped.
    pressAll(game, {"BUTTON_EXIT", "BUTTON_TOURNAMENT"});
    EXPECT_EQ(game.screen(), "TOURNAMENT");
}

TEST_F(Menus, TheOverlayServesHomeAndHistoryAndItsMenusGoBackToWhereTheyWereOpened) {
    // Whether the back button and the menu buttons can be pressed.
    const auto overlay = [&] { return std::pair{game.canPress("BUTTON_BACK"), game.canPress("BUTTON_OPTIONS")}; };
    EXPECT_EQ(overlay(), std::pair(false, true));
    // Cleared while the menu music is already running, so any later start of music_menu in this
    // test would be a restart.
    game.device().recorder.started.clear();
    pressAll(game, {"BUTTON_PLAY"});
    ASSERT_EQ(game.screen(), "HISTORY_MODE");
    EXPECT_EQ(overlay(), std::pair(true, true));

    for (const std::string_view menu : {"BUTTON_LEADERBOARD", "BUTTON_MISSIONS"}) {
        // Opened from the history screen, so the exit has to lead back there and not to home.
        pressAll(game, {menu});
        EXPECT_EQ(overlay(), std::pair(false, false)) << menu;
        pressAll(game, {"BUTTON_EXIT"});
        EXPECT_EQ(game.screen(), "HISTORY_MODE") << menu;
    }
    // Asks to go back although the last menu has already been left. The screen must stay, since
    // there is nothing left to go back to.
    game.get<ShowLastMenuScreenSignal>().dispatch();
    game.step(1);
    EXPECT_EQ(game.screen(), "HISTORY_MODE") << "a second back remembers nothing new";

    pressAll(game, {"BUTTON_PLAY"});
    ASSERT_EQ(game.screen(), "HISTORY_MODE_DETAIL");
    EXPECT_EQ(overlay(), std::pair(true, false));
    pressAll(game, {"BUTTON_BACK"});
    EXPECT_EQ(game.screen(), "HISTORY_MODE");
    EXPECT_EQ(game.get<HistoryModeModel>().currentSagaMap, nullptr) << "the map went before the list came";
    pressAll(game, {"BUTTON_BACK"});
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_THAT(game.device().recorder.started, testing::Not(testing::Contains("music_menu")))
        << "the menu music runs on through the menus";
}

/// The share of the screen that a renderer which redraws only what changed has to fill again: the box around each quad
/// that differs between the two frames, where it was and where it is.
double changedShare(const DrawList& before, const DrawList& after, Point screen) {
    struct Box {
        // Starts inside out, so the first corner added sets all four sides.
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        void add(const Vertex& corner) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
    };
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
    };
    double area = 0;
    // Four vertices make a quad. The longer list decides the number, so a quad that exists in only
    // one frame is counted as well.
    const std::size_t quads = std::max(before.vertices.size(), after.vertices.size()) / 4;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const std::size_t first = quad * 4;
        const bool inBoth = first < before.vertices.size() && first < after.vertices.size();
        if (inBoth && std::equal(&before.vertices[first], &before.vertices[first] + 4, &after.vertices[first], same))
            continue;
        Box box;
        // The index is below the larger count, so at least one frame has this quad and the box
        // never stays infinite.
        for (const DrawList* frame : {&before, &after})
            if (first < frame->vertices.size())
                std::ranges::for_each(&frame->vertices[first], &frame->vertices[first] + 4,
                                      [&](const Vertex& corner) { box.add(corner); });
        area += double(box.right - box.left) * double(box.bottom - box.top);
    }
    return area / (screen.x * screen.y);
}

TEST_F(Menus, HomeIsNeverStillYetAFrameChangesOnlyALittleOfTheScreen) {
    const Point screen{960, 640};
    DrawList shown = game.game().draw();
    // Kept for the check over the whole time, while `shown` moves on with each frame.
    const DrawList first = shown;
    double shares = 0;
    constexpr int FRAMES = 120;
    for (int frame = 0; frame < FRAMES; ++frame) {
        game.step(GameHarness::FRAME_SECONDS);
        const DrawList next = game.game().draw();
        shares += changedShare(shown, next, screen);
        shown = next;
    }
    // First and last frame are compared directly, because small changes between neighbours could
    // still bring everything back to the same picture.
    EXPECT_GT(changedShare(first, shown, screen), 0) << "in two seconds the children breathe and the bunting sways";
    // An average, so a single busy frame may go above it. On this screen 0.05 is 30720 square
    // units, the size of a box of 160 by 192.
    EXPECT_LT(shares / FRAMES, 0.05) << "what changes from one frame to the next, on average";
}

TEST(MenuTexts, FitInEveryLanguage) {
    for (const char* language : {"de", "es", "fr", "it", "pt"}) {
        TestGame game({.screenSize = {1024, 768}, .language = language});
        game.skipSplash();
        goHome(game);
        for (const std::string_view button : {"tile_1", "BUTTON_MATCH", "BUTTON_CHANGE_HOME_FORMATION", "TAP_SCREEN",
                                              "BUTTON_EXIT", "tile_2", "BUTTON_TOURNAMENT"}) {
            // One button at a time, so that a text that doesn't fit is reported with the step that
            // showed it. The order is a path through the menus, in which the pickers and screens
            // are closed before the next tile is pressed.
            pressAll(game, {button});
            EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << language << " after " << button;
        }
    }
}

} // namespace
} // namespace tormalo
