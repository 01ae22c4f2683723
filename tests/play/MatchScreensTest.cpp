/*
 * Plays matches through the whole game and checks the screens around them: banners, the pause menu
 * and its exit question, mission toasts, the choice of a booster and the result. Most tests start
 * a match, let it run to the player's turn, then dispatch a signal or change a model directly
 * instead of playing the situation out. They step the game's time in fractions of a second and
 * check what is shown, what can be pressed and how often a signal came. Those times matter, since
 * many checks lie just before or just after an animation ends.
 */
#include "base/loca/Loca.h"
#include "framework/controls/PopupManager.h"
#include "game/engine/BoardNodes.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/PlayerView.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/gui/match/BoosterViews.h"
#include "game/gui/match/MatchSceneSignals.h"
#include "game/gui/result/ResultScreenView.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"

namespace tormalo {
namespace {

using enum MatchType;
using testing::Contains;
using testing::HasSubstr;

/// The first object of that class at or below the root, back to front.
template <class T>
T* find(DisplayObject& root) {
    // The root is tested before its children and each child's subtree before the next child, so an
    // outer object wins over one inside it. Only sprites are descended into, and a search without
    // a match gives null, which the caller has to check.
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    if (auto* sprite = dynamic_cast<Sprite*>(&root))
        for (const auto& child : sprite->children())
            if (T* found = find<T>(*child))
                return found;
    return nullptr;
}

struct MatchScreens : GameTest {
    MatchModel& match = game.get<MatchModel>();
    UserInteractionModel& interaction = game.get<UserInteractionModel>();

    // Read from the model at each call, so a check compares the screen with the time that the
    // match has at that moment and not with a stored one.
    std::string clock() const { return match.getTimeString(); }
};

TEST_F(MatchScreens, TheKickOffBannerIgnoresTapsAndStartsPlayOnceWhenItHasPlayed) {
    int kickOffs = 0;
    // Connected before the match starts, so that a kick-off dispatched too early would be counted
    // as well.
    const Subscription kicking = game.get<KickOffSignal>().connect([&] { ++kickOffs; });
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    game.step(0.5);
    EXPECT_TRUE(game.shows("Kickoff"));
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE")) << "the banner takes every touch";
    game.tap({480, 320});
    game.step(0.5);
    EXPECT_EQ(kickOffs, 0);
    // Reaching the player's turn takes the banner to its end. The count of exactly one then shows
    // that the earlier tap neither started play nor caused a second start.
    awaitPlayersTurn(game);
    EXPECT_EQ(kickOffs, 1);
    EXPECT_TRUE(game.canPress("BUTTON_PAUSE"));
    EXPECT_TRUE(game.shows(clock()));
}

TEST_F(MatchScreens, AJerseyWithoutItsPicturesIsLeftOutOfTheFiguresAndTheMatchStarts) {
    FootballTeamModel& teams = game.get<FootballTeamModel>();
    // A copy of team 1 under an id of its own, so the match can be started with 999 while only the
    // jersey's name leads to pictures that don't exist.
    FootballTeamVO unpainted = teams.createTeamById(1);
    unpainted.definitionId = 999;
    unpainted.jerseyHome = "unpainted";
    teams.addTeam(unpainted);
    game.startMatch(TYPE_TWO_PLAYER, 999, 2);
    awaitPlayersTurn(game);
    // Both teams are complete with five players each; what is missing is a picture on the figures,
    // which is reported as a problem and doesn't stop the match.
    EXPECT_EQ(game.get<PlayerEntityModel>().getAllPlayers().size(), 10U);
    EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(R"(puts "body_unpainted" in the place of)")));
}

TEST_F(MatchScreens, AMatchOfPenaltiesOnlyShowsItsBannerWhileTheFirstPairWalksUp) {
    game.startMatch(TYPE_ONE_PLAYER_PENALTY, 1, 2);
    game.step(0.5);
    EXPECT_TRUE(game.shows("Penalty Shoot-out"));
    // The banner has to be gone by the time the opening cutscene ends, however long the walk takes
    // within ten seconds.
    ASSERT_TRUE(game.stepUntil([&] { return !interaction.isCutscene(); }, 10));
    EXPECT_FALSE(game.shows("Penalty Shoot-out"));
}

TEST_F(MatchScreens, AGoalBannerGoesByATapASelectionOrItsClipAndPlayGoesOnOnce) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    // Selects the first player that the engine lists and stops there, because one selection is
    // enough to close the banner.
    const auto select = [&] {
        for (PlayerNode& anyone : game.get<Engine>().nodes<PlayerNode>()) {
            game.get<PlayerSelectedSignal>().dispatch(anyone);
            break;
        }
    };
    struct Case {
        std::string_view name;
        std::function<void()> close;
        bool closes; ///< Before its clip has ended.
    };
    for (const auto& [name, close, closes] : {
             Case{"tap", [&] { game.press("TAP_SCREEN"); }, true},
             Case{"selection", select, true},
             Case{"clip", [] {}, false},
         }) {
        // A fresh count for each case. It is declared before the subscription, whose callback
        // holds a reference to it, and so outlives it.
        int celebrations = 0;
        const Subscription celebrating = game.get<AfterGoalCelebrationSignal>().connect([&] { ++celebrations; });
        // The signal brings up the banner with this text directly, so no goal has to be shot.
        game.get<ShowGoalScreenSignal>().dispatch("1:0");
        game.step(0.5);
        EXPECT_TRUE(game.shows("1:0")) << name;
        EXPECT_FALSE(game.canPress("BUTTON_PAUSE")) << name;
        close();
        // Checked without a step after close(), so a tap or a selection has to dispatch the
        // celebration at once. For the clip the count is still 0 here.
        EXPECT_EQ(celebrations, closes ? 1 : 0) << name;
        // Three seconds are enough for the clip to run out. In the first two cases the count must
        // stay at 1, so the end of a clip that was cut short may not dispatch again.
        game.step(3);
        EXPECT_EQ(celebrations, 1) << name;
        EXPECT_FALSE(game.canPress("TAP_SCREEN")) << name;
        // Play has to be running again before the next case shows its banner.
        awaitPlayersTurn(game);
    }
}

TEST_F(MatchScreens, ThePauseMenuAndCutscenesHideTheWholeScreenAndTheLastWordCounts) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    ASSERT_TRUE(game.shows(clock()));

    game.press("BUTTON_PAUSE");
    game.step(0.5);
    EXPECT_FALSE(game.shows(clock()));
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE"));
    // The cutscene begins while the menu already hides the screen, and the resume comes after it.
    // The later of the two events decides, so the screen is shown although the cutscene is still
    // on.
    interaction.setCutscene(true);
    game.press("BUTTON_RESUME");
    game.step(0.5);
    EXPECT_TRUE(game.shows(clock())) << "a resume shows the screen even during a cutscene";
    EXPECT_TRUE(game.canPress("BUTTON_PAUSE"));
    EXPECT_FALSE(game.canPress("BUTTON_RESUME"));

    interaction.setCutscene(false);
    EXPECT_TRUE(game.shows(clock()));
    // From here on no time is stepped between a change and its check: a cutscene hides and shows
    // the screen immediately.
    interaction.setCutscene(true);
    EXPECT_FALSE(game.shows(clock()));
    interaction.setCutscene(false);
    EXPECT_TRUE(game.shows(clock()));
}

// Leaving through the pause menu would turn the result into a defeat.
TEST_F(MatchScreens, ThereIsNoPauseOnceTheResultStands) {
    game.startMatch(TYPE_ONE_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    // The score is written straight into the match, and the same 2:0 is expected again on the
    // result screen. A match left through the menu would not have kept it.
    match.currentMatchVO.scoreVO = {2, 0};
    game.get<ShowResultSignal>().dispatch();
    game.step(0.5);
    EXPECT_EQ(game.screen(), "MATCH");
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE")) << "at the final whistle";
    ASSERT_TRUE(game.stepUntil([&] { return game.screen() == "MATCH_RESULT"; }, 5));
    EXPECT_EQ(match.currentMatchVO.scoreVO, (ScoreVO{2, 0}));
    ASSERT_TRUE(game.stepUntil([&] { return game.canPress("NEXT"); }, 5));
    game.press("NEXT");
    game.step(1);
    // Popups that are open after the return home are taken off, so that they don't lie over the
    // next match.
    for (DisplayObject* popup : game.get<PopupManager>().popups())
        popup->removeFromParent();

    // A shoot-out is decided by the ball's arrival, a second before the whistle.
    game.startMatch(TYPE_ONE_PLAYER_PENALTY, 1, 2);
    ASSERT_TRUE(game.stepUntil([&] { return game.canPress("BUTTON_PAUSE"); }, 10));
    // A reference to the live score, so the kicks added here count in the running shoot-out. Home
    // has three goals from three kicks, the guests none from two, and the signal below reports one
    // more guest kick with false.
    PenaltyScoreVO& score = game.get<PenaltyShootOutModel>().scoreVO;
    for (int kick = 0; kick < 3; ++kick)
        score.addHomeResult(true);
    score.addGuestResult(false);
    score.addGuestResult(false);
    game.get<ShootDonePenaltyShootOutSignal>().dispatch({match.currentMatchVO.guestTeam.id, false});
    game.step(0.5);
    // The state is still that of the shoot-out, so the pause button can't have gone because of a
    // change of state. It has to go with the kick itself.
    EXPECT_TRUE(match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT));
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE")) << "after the deciding kick";
}

TEST_F(MatchScreens, ThePauseMenuStepsAsideForItsExitQuestionAndComesBackHoweverItIsDeclined) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    game.press("BUTTON_PAUSE");
    game.step(0.5);
    const std::string resume = Loca::getString("PAUSE_MENU_RESUME");
    // Both the menu and the question have a BUTTON_EXIT. The press at the top of the loop reaches
    // the menu's; in the second round the decline reaches the question's, because the menu is
    // hidden by then.
    for (const std::string_view decline : {"NO", "BUTTON_EXIT"}) {
        game.press("BUTTON_EXIT");
        game.step(0.5);
        ASSERT_EQ(game.get<PopupManager>().popups().size(), 1U) << decline;
        EXPECT_FALSE(game.shows(resume)) << decline;
        EXPECT_FALSE(game.canPress("BUTTON_RESUME")) << decline;
        game.press(decline);
        game.step(0.5);
        EXPECT_TRUE(game.get<PopupManager>().popups().empty()) << decline;
        EXPECT_TRUE(game.shows(resume)) << decline;
        // The menu must be usable again and not just visible, as the next round presses its exit
        // button.
        EXPECT_TRUE(game.canPress("BUTTON_RESUME")) << decline;
    }
    game.press("BUTTON_RESUME");
    game.step(0.5);
    EXPECT_TRUE(game.canPress("BUTTON_PAUSE"));
}

TEST_F(MatchScreens, TheExitQuestionNamesTheKindOfMatchAndItsYesAbandonsTheMatch) {
    game.startMatch(TYPE_ONE_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    struct Question {
        GameModeEnum mode;
        std::string_view title, text;
    };
    for (const auto& [mode, title, text] : {
             Question{GameModeEnum::TOURNAMENT, "ABORT_TOURNAMENT_MATCH_TITLE", "ABORT_TOURNAMENT_MATCH_TEXT"},
             Question{GameModeEnum::HISTORY_MODE, "ABORT_MATCH_TITLE", "ABORT_HISTORY_MATCH_TEXT"},
             Question{GameModeEnum::HOTSEAT, "ABORT_MATCH_TITLE", "ABORT_MATCH_TEXT"},
         }) {
        // The mode is changed while the match runs, and the question opened next must already name
        // it. Each round then declines and resumes, because the next one needs the pause button
        // again.
        match.currentMatchVO.gameMode = mode;
        game.press("BUTTON_PAUSE");
        game.step(0.5);
        game.press("BUTTON_EXIT");
        game.step(0.5);
        EXPECT_TRUE(game.shows(Loca::getString(title))) << title;
        EXPECT_TRUE(game.shows(Loca::getString(text))) << text;
        game.press("NO");
        game.step(0.5);
        game.press("BUTTON_RESUME");
        game.step(0.5);
    }

    match.currentMatchVO.gameMode = GameModeEnum::SKIRMISH;
    std::vector<EndMatchReasonEnum> ends;
    // Connected only after the declined questions, and exactly one ABORT is expected from the YES.
    const Subscription listening =
        game.get<EndMatchSignal>().connect([&](const EndMatchVO& end) { ends.push_back(end.endMatchReason); });
    game.press("BUTTON_PAUSE");
    game.step(0.5);
    game.press("BUTTON_EXIT");
    game.step(0.5);
    game.press("YES");
    game.step(1);
    EXPECT_THAT(ends, testing::ElementsAre(EndMatchReasonEnum::ABORT));
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_FALSE(game.canPress("BUTTON_RESUME"));
}

TEST_F(MatchScreens, AMissionToastStaysForTwoSecondsOfPlayAfterItsAnimation) {
    game.startMatch(TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    const MissionVO mission{.id = MissionEnum::COUNT_GOALS, .levels = {1, 5, 10}, .stars = 2};
    const std::string text = Loca::getString("MISSION_TITLE_COUNT_GOALS");
    // Two messages in a row must share one stay on the screen. If the second waited for the first
    // to leave, the text would still be there at the last check.
    game.get<MissionHasProgressSignal>().dispatch(mission);
    game.get<MissionHasProgressSignal>().dispatch(mission);
    game.step(0.5);
    EXPECT_TRUE(game.shows(text));
    EXPECT_TRUE(game.shows(Loca::getString("MISSIONS_ACHIEVED")));

    game.press("BUTTON_PAUSE");
    game.step(5);
    game.press("BUTTON_RESUME");
    // Outside the pause about 0.5 + 1.5 = 2 seconds have passed since the signal, and the toast is
    // still up because its animation comes on top of the two seconds. After another 0.6 it must be
    // gone. Had the five paused seconds counted, it would have left long before.
    game.step(1.5);
    EXPECT_TRUE(game.shows(text)) << "the wait stands still while the match is paused";
    game.step(0.6);
    EXPECT_FALSE(game.shows(text)) << "both went together";
}

TEST_F(MatchScreens, OnlyTheFirstBallCountsAndTheMatchStartsWithItsBadgeAfterItHasBeenShown) {
    // The grant makes the match begin with the choice of a booster, and the kick-off waits for it.
    game.get<BoosterModel>().grantedBoost = true;
    game.startMatch(TYPE_ONE_PLAYER, 1, 2);
    game.step(0.5);
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE"));
    game.press("BOOSTER_2");
    // One press locks the other balls and the pressed one too, so a second tap can't change the
    // pick.
    EXPECT_FALSE(game.canPress("BOOSTER_0"));
    EXPECT_FALSE(game.canPress("BOOSTER_2"));
    game.step(2);
    const std::optional<BoosterEnum> picked = game.get<BoosterModel>().activeBooster;
    EXPECT_EQ(picked, std::nullopt) << "the pick is shown first";
    game.step(1);
    // Still unset after two seconds and set after three. The ASSERT has to come before the next
    // line, which dereferences the value.
    ASSERT_NE(game.get<BoosterModel>().activeBooster, std::nullopt);
    // The text is taken from the booster that became active, since the boosters lie in random
    // order behind the buttons and BOOSTER_2 names only a place.
    const std::string bonus = boosterBonusText(*game.get<BoosterModel>().activeBooster);
    EXPECT_TRUE(game.shows("Kickoff"));
    EXPECT_TRUE(game.shows(bonus)) << "the badge";

    finishMatch(game, {.home = 1, .guest = 0});
    game.step(0.5);
    game.press("NEXT");
    game.step(1);
    // No grant is set for this match. It must reach the player's turn without a choice and without
    // the earlier badge.
    game.startMatch(TYPE_ONE_PLAYER, 1, 2);
    awaitPlayersTurn(game);
    EXPECT_FALSE(game.shows(bonus)) << "a grant serves one match";
}

TEST_F(MatchScreens, EveryOrderOfTheHiddenBoostersIsAsLikely) {
    std::map<std::vector<BoosterEnum>, int> orders;
    constexpr int DRAWS = 600;
    for (int draw = 0; draw < DRAWS; ++draw) {
        // Each draw builds a new view, which puts the boosters in an order of its own.
        SelectBoosterView view;
        std::vector<BoosterEnum> order;
        // The first element leads to its parent, whose children are the whole row from back to
        // front. The cast is unchecked, so that parent may hold nothing but booster elements.
        for (const auto& element : find<BoosterElementView>(view)->parent()->children())
            order.push_back(static_cast<BoosterElementView&>(*element).boosterEnum);
        ++orders[order];
    }
    // Three boosters have 3 * 2 * 1 = 6 orders. One that never came up would have no entry in the
    // map and escape the loop below, so the number of entries is checked first.
    ASSERT_EQ(orders.size(), 6);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, DRAWS / 6.0, 35);
}

TEST_F(MatchScreens, TheResultComesInBeforeNextAndTheMusicIsTheHumanWinnersOrADraws) {
    struct Case {
        // The goals are counted from the player's side. With one player, a defeat is the only case
        // with the losing music; with two, a human wins either way, so even 0:3 plays music_win.
        MatchType type;
        int goalsFor;
        int goalsAgainst;
        std::string_view music;
    };
    for (const auto& [type, goalsFor, goalsAgainst, music] : {
             Case{TYPE_ONE_PLAYER, 2, 1, "music_win"},
             Case{TYPE_ONE_PLAYER, 1, 2, "music_loose"},
             Case{TYPE_ONE_PLAYER, 1, 1, "music_win"},
             Case{TYPE_TWO_PLAYER, 0, 3, "music_win"},
         }) {
        SCOPED_TRACE(fmt::format("{} {}:{}", nameOf(type), goalsFor, goalsAgainst));
        std::vector<EndMatchVO> ends;
        const Subscription ending =
            game.get<EndMatchSignal>().connect([&](const EndMatchVO& end) { ends.push_back(end); });
        game.startMatch(type, 1, 2);
        finishMatchForPlayer(game, goalsFor, goalsAgainst);
        ASSERT_EQ(game.screen(), "MATCH_RESULT");
        // The result is on screen and its music plays before NEXT can be pressed; half a second
        // later the press works.
        EXPECT_FALSE(game.canPress("NEXT"));
        EXPECT_TRUE(game.device().recorder.isAudible(music));
        game.step(0.5);
        // Read back from the match instead of being put together from the case, so the checks
        // below don't depend on which side the player had.
        const ScoreVO score = match.currentMatchVO.scoreVO;
        EXPECT_TRUE(game.shows(score.getResultAsString()));
        const auto* view = find<ResultScreenView>(game.get<Stage>());
        ASSERT_NE(view, nullptr);
        // The figure goes by the home team's goals and not by who is human. If home loses a match
        // of two players, its figure is sad while the music is still the winner's.
        const std::string_view homeFigure = score.isTied()             ? "idle"
                                            : score.home > score.guest ? "idle_cheer"
                                                                       : "idle_sad";
        EXPECT_EQ(view->teamSelectionLeft.playerView->animationName(), homeFigure);

        game.press("NEXT");
        // Checked right after the press, without a step: NEXT ends the match once, as a regular
        // end with the score that was shown.
        ASSERT_EQ(ends.size(), 1);
        EXPECT_EQ(ends.front().endMatchReason, EndMatchReasonEnum::REGULAR);
        EXPECT_EQ(ends.front().matchVO.scoreVO, score);
        game.step(1);
        EXPECT_EQ(game.screen(), "HOME");
        for (DisplayObject* popup : game.get<PopupManager>().popups())
            popup->removeFromParent();
    }
}

TEST(MatchTexts, FitInEveryLanguage) {
    for (const char* language : {"de", "es", "fr", "it", "pt"}) {
        // The language is given when a game is built, so each one gets a new game.
        TestGame game({.screenSize = {1024, 768}, .language = language});
        game.skipSplash();
        game.get<BoosterModel>().grantedBoost = true;
        game.startMatch(TYPE_ONE_PLAYER, 1, 2);
        game.step(0.5);
        game.press("BOOSTER_1");
        // Long enough for the pick to be shown and the kick-off to follow, so the problems
        // collected here cover the choice, the badge and the banner.
        game.step(4);
        EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << language << " before the kick-off";
        finishMatchForPlayer(game, 2, 1);
        game.step(1);
        EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << language << " on the result";
    }
}

} // namespace
} // namespace tormalo
