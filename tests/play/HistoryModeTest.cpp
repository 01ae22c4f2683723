/*
 * Plays the history mode as a player does, from the list of events over the saga map and its start
 * popup into a match and back. The fixture presses buttons and taps map cells, ends matches at a
 * chosen score or by leaving, and records the matches that were started. The tests then compare
 * three things that must agree: the progress in the model, the cell on which the figure stands,
 * and the popups and texts on the screen. Several tests set progress directly in the model, which
 * they do before the map is opened.
 */
#include "base/engine/GameContainer.h"
#include "framework/controls/PopupManager.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/PlayerView.h"
#include "game/engine/Transformations.h"
#include "game/engineSagaMap/SagaMapBoard.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gui/historyMode/HistoryModeScreenView.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

using testing::ElementsAre;

struct HistoryMode : GameTest {
    // The members below are initialised before this body runs, so the subscription is in place
    // before any button is pressed.
    HistoryMode() { goHome(game); }

    // These references lead into the game as it was built; after `restart` the events are fetched
    // anew, as the first test does with `restored`.
    HistoryModeModel& model = game.get<HistoryModeModel>();
    HistoryModeEventVO& firstEvent = model.events.front();

    // Declared before `starts`, whose callback writes into it, so that it is built first and
    // destroyed last.
    std::vector<MatchVO> started;
    const Subscription starts =
        game.get<InitMatchSignal>().connect([this](const MatchVO& match) { started.push_back(match); });

    const SagamapVO& mapOf(const HistoryModeEventVO& event) { return game.get<SagamapModel>().getSagamap(event); }

    // Worked out from where the figure stands in the engine's world, so it tells what the player
    // sees and not what the model takes for the next game.
    OffsetCoord figureCell() {
        SagaMapPlayerNode* figure = game.get<Engine>().nodes<SagaMapPlayerNode>().first();
        if (!figure)
            throw std::runtime_error("The saga map has no figure");
        return Transformations::defaultHex().fromCubePos(figure->worldPosition);
    }

    /// Where a finger touches the middle of a cell of the saga map.
    Point screenPointOf(OffsetCoord cell) {
        // `gridToPixel` gives a corner of the cell, hence the half tile added below. The sum is
        // still in the map's own coordinates until `localToGlobal` turns it into a point on the
        // screen.
        const Point corner = Transformations::defaultHex().gridToPixel(cell);
        return game.get<GameContainer>().localToGlobal(
            corner + Point{TileMapConstants::SAGA_MAP_TILE_SIZE_X, TileMapConstants::SAGA_MAP_TILE_SIZE_Y} / 2.0);
    }

    // The game's id is its index among the map's nodes, and `at` throws if the map has no such
    // node. The second afterwards lets a popup open, so that finding none means the tap was
    // refused.
    void tapNode(const HistoryModeEventVO& event, int gameId) {
        game.tap(screenPointOf(mapOf(event).nodes.at(gameId).position));
        game.step(1);
    }

    /// Plays the match that the start popup began to its end: to the whistle at this score, or out by the pause menu.
    void endMatch(ScoreVO score, EndMatchReasonEnum reason = EndMatchReasonEnum::REGULAR) {
        // The score matters only here. For any other reason the match is left by the pause menu
        // and the score is ignored.
        if (reason == EndMatchReasonEnum::REGULAR) {
            finishMatch(game, score);
            return;
        }
        awaitPlayersTurn(game);
        pressAll(game, {"BUTTON_PAUSE", "BUTTON_EXIT", "YES"});
    }
};

TEST_F(HistoryMode, AFirstWinEarnsItsStarsWalksOnToTheNextGameAndOutlastsARestart) {
    // As a match may leave the board.
    game.get<UserInteractionModel>().playerSelectionLocked = true;
    // Sets a limit on the tiles with nothing in it, which differs from having no limit. The taps
    // on the map below must get through in spite of it.
    game.get<UserInteractionModel>().allowedTiles.emplace();
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY"});
    ASSERT_EQ(game.screen(), "HISTORY_MODE_DETAIL");
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[0].position);

    // Tried before game 0, while no game has been won. Ids count from 0 and the titles from 1, so
    // this is the game shown as match 2/7.
    tapNode(firstEvent, 1);
    EXPECT_THAT(game.popups(), testing::IsEmpty()) << "a game after the next one cannot be opened";
    tapNode(firstEvent, 0);
    ASSERT_THAT(game.popups(), ElementsAre("StartMatchPopupView"));
    EXPECT_TRUE(game.shows("Group Stage - Match 1/7"));
    EXPECT_FALSE(game.shows("Brazil 2014")) << "the popup's stars would cover the map's title in part";
    pressAll(game, {"PLAY"});

    // The popup must have started exactly one match; `front` below relies on it.
    ASSERT_EQ(started.size(), 1);
    const MatchVO& match = started.front();
    EXPECT_EQ(match.gameMode, GameModeEnum::HISTORY_MODE);
    EXPECT_TRUE(match.isMissionMatch);
    EXPECT_EQ(match.homeTeam.definitionId, firstEvent.info.playerTeamId);
    EXPECT_EQ(match.homeTeam.playerController, PlayerControllerEnum::HUMAN);
    EXPECT_EQ(match.guestTeam.definitionId, firstEvent.info.getGameById(0).opponentTeamId);
    EXPECT_EQ(match.guestTeam.playerController, PlayerControllerEnum::AI);
    EXPECT_EQ(model.currentSagaMap, nullptr) << "the map is torn down before the match";

    endMatch({4, 0});
    EXPECT_EQ(game.screen(), "HISTORY_MODE_DETAIL");
    EXPECT_EQ(game.popups().front(), "EndMatchPopupView");
    EXPECT_EQ(firstEvent.getGameProgress(0).stars, std::vector<int>({1, 1, 1}));
    const int stars = game.get<StarsModel>().getTotalStars();
    // The match counts for missions as well and may have earned stars there, so the total is the
    // event's three plus whatever the missions have.
    EXPECT_EQ(stars, 3 + game.get<MissionsModel>().getTotalStars());
    EXPECT_TRUE(game.shows(fmt::format("{}/{}", stars, game.get<StarsModel>().getMaxStars())))
        << "the counter has the new stars";
    EXPECT_TRUE(game.shows("Victory - Match 1/7"));
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[0].position) << "the figure waits on the game just won";

    pressAll(game, {"BUTTON_CONTINUE"});
    // Waits for the popup and not for a fixed time, so the length of the walk does not matter as
    // long as it takes less than 10 seconds.
    ASSERT_TRUE(game.stepUntil([&] { return !game.popups().empty(); }, 10));
    game.step(1);
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[1].position);
    EXPECT_THAT(game.popups(), ElementsAre("StartMatchPopupView"));
    EXPECT_TRUE(game.shows("Group Stage - Match 2/7"));

    game.restart();
    game.skipSplash();
    // Read from the restarted game, so the score, stars and next game come from the saves.
    HistoryModeEventVO& restored = game.get<HistoryModeModel>().events.front();
    EXPECT_EQ(restored.getGameProgress(0).score, (ScoreVO{4, 0}));
    EXPECT_EQ(restored.getTotalStars(), 3);
    EXPECT_EQ(restored.getNextGameId(), 1);
    goHome(game);
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY"});
    EXPECT_EQ(figureCell(), mapOf(restored).nodes[1].position);
}

TEST_F(HistoryMode, TheWalkAfterAWinOpensOneStartPopupHoweverTheNextMatchIsAskedFor) {
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME", "PLAY"});
    endMatch({2, 0});
    pressAll(game, {"BUTTON_CONTINUE"});
    // Long enough for the end popup to be gone, short enough for the figure to be still walking.
    game.step(0.2);
    ASSERT_THAT(game.popups(), testing::IsEmpty()) << "on the way";
    // Asks for the next match in the middle of the walk. The popup must neither open at once nor
    // open twice when the figure arrives.
    game.press("BUTTON_NEXT_GAME");
    game.step(GameHarness::FRAME_SECONDS);
    EXPECT_THAT(game.popups(), testing::IsEmpty()) << "the figure opens the popup when it arrives";
    ASSERT_TRUE(game.stepUntil([&] { return !game.popups().empty(); }, 10));
    game.step(1);
    EXPECT_THAT(game.popups(), ElementsAre("StartMatchPopupView"));

    pressAll(game, {"PLAY"});
    // One match from the first popup and one from this one; a second popup or a doubled answer
    // would show here or in the check below.
    EXPECT_EQ(started.size(), 2);
    EXPECT_THAT(game.popups(), testing::IsEmpty()) << "nothing of the map is left over the match";
}

TEST_F(HistoryMode, LeavingTheMapByAnyWayTakesItDown) {
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY"});
    // Makes sure that there are nodes to remove, or finding none after leaving would prove
    // nothing.
    ASSERT_FALSE(game.get<Engine>().nodes<SagaMapNodeNode>().empty());
    // As the leaderboard or the missions would be shown from it, or any screen that is not the list.
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
    game.step(1);
    EXPECT_EQ(model.currentSagaMap, nullptr);
    EXPECT_TRUE(game.get<Engine>().nodes<SagaMapNodeNode>().empty());
    EXPECT_TRUE(game.shows("Choose a game mode"));

    // The same map shown again over itself stays up.
    game.get<OpenHistoryModeDetailScreenSignal>().dispatch({firstEvent, false});
    // Sent without a step in between, so the map is asked for again before a frame has passed. The
    // count below would also show nodes that were created twice.
    game.get<OpenHistoryModeDetailScreenSignal>().dispatch({firstEvent, false});
    game.step(1);
    EXPECT_EQ(model.currentSagaMap, &firstEvent);
    EXPECT_EQ(std::ssize(game.get<Engine>().nodes<SagaMapNodeNode>()), firstEvent.getGameCount());
}

TEST_F(HistoryMode, ALossSavesNothingNewAndAnAbortShowsNoPopup) {
    // `popups` lists what should be open after the match, and being empty it also skips the steps
    // that need the end popup.
    struct Case {
        ScoreVO score;
        EndMatchReasonEnum reason;
        std::vector<std::string> popups;
    };
    // Both cases run in one game. The loss must leave game 0 unwon, or BUTTON_NEXT_GAME would
    // start another game in the second round. The 3:0 of the abort is never played; it only fills
    // the field.
    for (const Case& end : {Case{{0, 1}, EndMatchReasonEnum::REGULAR, {"EndMatchPopupView"}},
                            Case{{3, 0}, EndMatchReasonEnum::ABORT, {}}}) {
        goHome(game);
        pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME", "PLAY"});
        endMatch(end.score, end.reason);
        EXPECT_EQ(game.screen(), "HISTORY_MODE_DETAIL");
        EXPECT_EQ(game.popups(), end.popups);
        // No score at all, which is not the same as a stored 0:1.
        EXPECT_EQ(firstEvent.getGameProgress(0).score, std::nullopt);
        EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[0].position);
        if (!end.popups.empty()) {
            EXPECT_TRUE(game.shows("Defeat - Match 1/7"));
            EXPECT_FALSE(game.shows("Brazil 2014"));
            pressAll(game, {"BUTTON_CONTINUE"});
            game.step(2);
            EXPECT_THAT(game.popups(), testing::IsEmpty()) << "nothing walks after a loss";
            EXPECT_TRUE(game.shows("Brazil 2014")) << "the map's title comes back with the popup gone";
        }
    }
}

TEST_F(HistoryMode, AReplayedWinKeepsTheStarsAndTheFigureOnTheNextGame) {
    // Recorded before the map is opened, so the figure is set on node 1 from the beginning and no
    // walk is pending.
    firstEvent.recordWin(0, {4, 0});
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY"});
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[1].position);
    tapNode(firstEvent, 0);
    pressAll(game, {"PLAY"});
    endMatch({1, 0});

    // The score is that of the latest win, 1:0 in place of 4:0, while the stars earned by the
    // earlier win stay.
    EXPECT_EQ(firstEvent.getGameProgress(0).score, (ScoreVO{1, 0}));
    EXPECT_EQ(firstEvent.getGameProgress(0).stars, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes[1].position) << "no walk is owed";
    pressAll(game, {"BUTTON_CONTINUE"});
    game.step(2);
    EXPECT_THAT(game.popups(), testing::IsEmpty());
}

TEST_F(HistoryMode, WinningTheLastGameCompletesTheEventAndOpensTheNext) {
    // Stops before the last id. With seven games it wins 0 to 5 and leaves 6, which the popup
    // shows as "Match 7/7".
    for (int gameId = 0; gameId < firstEvent.getLastGameId(); ++gameId)
        firstEvent.recordWin(gameId, {1, 0});
    pressAll(game, {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME"});
    EXPECT_TRUE(game.shows("Final - Match 7/7"));
    pressAll(game, {"PLAY"});
    endMatch({1, 0});

    EXPECT_TRUE(firstEvent.isWon());
    EXPECT_TRUE(model.events[1].isInProgress());
    EXPECT_EQ(figureCell(), mapOf(firstEvent).nodes.back().position);
    SagaMapPlayerNode& figure = *game.get<Engine>().nodes<SagaMapPlayerNode>().first();
    EXPECT_EQ(figure.view.animationName(), "idle_troph_wm");
    EXPECT_FALSE(game.canPress("BUTTON_NEXT_GAME")) << "a won event has no next game";

    pressAll(game, {"BUTTON_CONTINUE"});
    game.step(2);
    EXPECT_THAT(game.popups(), ElementsAre()) << "the figure stays with the cup";
    // The third game, won by the loop above. Being won is enough to open it, although the event
    // has no next game any more.
    tapNode(firstEvent, 2);
    EXPECT_THAT(game.popups(), ElementsAre("StartMatchPopupView")) << "won games can be replayed";
    pressAll(game, {"BUTTON_EXIT", "BUTTON_BACK"});
    EXPECT_EQ(game.screen(), "HISTORY_MODE");
    EXPECT_TRUE(game.shows("Play")) << "the list opens on the event now under way";
}

TEST_F(HistoryMode, TheListsDotsFadeInOverASecondAndAHalf) {
    const HistoryModeScreenView list;
    // Found by its type among the view's children, since the list is built here on its own and not
    // shown by the game. Stepping the game still drives its fade.
    const auto dots = std::ranges::find_if(
        list.children(), [](const auto& child) { return dynamic_cast<const PageIndicator*>(child.get()); });
    ASSERT_NE(dots, list.children().end());
    EXPECT_EQ((*dots)->alpha, 0);
    game.step(0.75);
    // Halfway through only the bounds are checked, so the test does not depend on the curve of the
    // fade.
    EXPECT_GT((*dots)->alpha, 0);
    EXPECT_LT((*dots)->alpha, 1);
    // 0.75 + 0.8 makes 1.55 seconds, just past the end of the fade.
    game.step(0.8);
    EXPECT_EQ((*dots)->alpha, 1);
}

TEST(ShippedHistoryData, HasAMapNodeForEveryGame) {
    TestGame game;
    game.skipSplash();
    HistoryModeModel& model = game.get<HistoryModeModel>();
    for (HistoryModeEventVO& event : model.events) {
        // Opens the event without the ones before it having been won.
        event.open();
        game.get<OpenHistoryModeDetailScreenSignal>().dispatch({event, false});
        game.step(0.5);
        // Each map is opened while the one before is still up, so this count also shows that the
        // earlier map's nodes are gone. The check below compares the map's data, this one what was
        // built from it.
        EXPECT_EQ(std::ssize(game.get<Engine>().nodes<SagaMapNodeNode>()), event.getGameCount()) << event.info.sagaMap;
        EXPECT_EQ(std::ssize(game.get<SagamapModel>().getSagamap(event).nodes), event.getGameCount());
    }
}

TEST(HistoryModeTexts, FitInEveryLanguage) {
    for (const char* language : {"de", "es", "fr", "it", "pt"}) {
        // A new game for each language, because language and screen size are given when the game
        // is built.
        TestGame game({.screenSize = {1024, 768}, .language = language});
        game.skipSplash();
        goHome(game);
        // Pressed one at a time, so that a failure names the language and the button after which
        // the problem appeared.
        for (const std::string_view button : {"BUTTON_PLAY", "BUTTON_PLAY", "BUTTON_NEXT_GAME"}) {
            pressAll(game, {button});
            EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << language << " after " << button;
        }
    }
}

} // namespace
} // namespace tormalo
