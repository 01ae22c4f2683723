/*
 * Plays the opening of the tutorial, from the trainer's first words to the match that the second
 * tap starts, and then checks when a new start of the game offers the tutorial again. The first
 * fixture opens the introduction screen directly and catches the match as it is sent out. The
 * second goes through real starts and restarts of the game, so it depends on what is kept between
 * them.
 */
#include "base/loca/Loca.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "game/tutorial/TutorialSignals.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using namespace testing;

struct TutorialIntroduction : GameTest {
    std::optional<MatchVO> started;
    // Declared after the optional it writes to, so it is destroyed first and cannot write to a
    // dead member.
    Subscription initMatch = game.get<InitMatchSignal>().connect([this](const MatchVO& match) { started = match; });

    TutorialIntroduction() {
        game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::TUTORIAL_INTRODUCTION});
        // Half a second is too short for the logo to arrive. The first test relies on this, and
        // each test adds another second before it taps.
        game.step(0.5);
    }
};

TEST_F(TutorialIntroduction, TheTrainerSpeaksOnceTheLogoHasArrivedAndTheSecondTapStartsTheMatch) {
    EXPECT_EQ(game.screen(), "TUTORIAL_INTRODUCTION");
    EXPECT_FALSE(game.canPress("TAP_SCREEN")) << "the logo is still on its way";
    EXPECT_FALSE(game.shows(Loca::getString("TUTORIAL_INTRODUCTION_0")));

    game.step(1);
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_INTRODUCTION_0")));
    game.press("TAP_SCREEN");
    game.step(0.5);
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_INTRODUCTION_1")));
    // The first tap only brings the second text.
    EXPECT_FALSE(started);
    // Throws away the events so far, so the one found below must come from the second tap.
    game.takeEvents();

    game.press("TAP_SCREEN");
    ASSERT_TRUE(started);
    const TutorialModel& tutorial = game.get<TutorialModel>();
    EXPECT_TRUE(tutorial.isTeachingDone(TutorialTeachings::INTRODUCTION));
    // Finishing the introduction must also free the active place, as a teaching cannot start while
    // another is active.
    EXPECT_EQ(tutorial.activeTeaching, nullptr);
    EXPECT_EQ(tutorial.teamId, started->homeTeam.id);
    EXPECT_THAT(game.takeEvents(), Contains(Field(&TrackEventVO::eventID, StartsWith("TUTORIAL_MINUTE_00"))));

    EXPECT_EQ(started->gameMode, GameModeEnum::TUTORIAL);
    EXPECT_EQ(started->kickoff, OriginEnum::HOME);
    // The tutorial's halves have 30 units each, and a draw leads to neither extra time nor
    // penalties.
    EXPECT_EQ(started->unitsPerHalfTime, 30);
    EXPECT_EQ(started->unitsPerExtraTime, 0);
    EXPECT_FALSE(started->penaltyShootOut);
    EXPECT_FALSE(started->isMissionMatch);

    const FootballTeamVO& home = started->homeTeam;
    const FootballTeamVO& guest = started->guestTeam;
    EXPECT_EQ(home.definitionId, 1);
    EXPECT_EQ(home.playerController, PlayerControllerEnum::HUMAN);
    EXPECT_EQ(home.side, SideEnum::LEFT);
    EXPECT_EQ(guest.definitionId, 2);
    EXPECT_EQ(guest.playerController, PlayerControllerEnum::AI);
    EXPECT_EQ(guest.side, SideEnum::RIGHT);
    EXPECT_NE(home.id, guest.id);
    // The boosts are one-sided: the player's team gets 100 on both chances and the opponent
    // nothing.
    EXPECT_EQ(home.teamBoostVO.goalChanceModifier, 100);
    EXPECT_EQ(home.teamBoostVO.clashAttackChanceModifier, 100);
    EXPECT_EQ(guest.teamBoostVO.goalChanceModifier, 0);
    EXPECT_EQ(guest.teamBoostVO.clashAttackChanceModifier, 0);

    const RulesModel& rules = game.get<RulesModel>();
    EXPECT_EQ(rules.globalShootInterceptionModifier, 0);
    EXPECT_EQ(rules.globalPassInterceptionModifier, 0);
    EXPECT_EQ(rules.globalAccuracyPassModifier, 1000);
}

TEST_F(TutorialIntroduction, EnteringItAgainStartsTheTutorialAfresh) {
    game.step(1);
    // Both taps come without a pause, so the second must count even before the next text has had
    // time to appear.
    game.press("TAP_SCREEN");
    game.press("TAP_SCREEN");
    ASSERT_TRUE(started);
    // Showing the screen again has to undo the finished introduction and make it the active
    // teaching once more.
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::TUTORIAL_INTRODUCTION});
    EXPECT_FALSE(game.get<TutorialModel>().isTeachingDone(TutorialTeachings::INTRODUCTION));
    EXPECT_TRUE(game.get<TutorialModel>().isTeachingActive(TutorialTeachings::INTRODUCTION));
}

} // namespace
} // namespace tormalo

namespace tormalo {
namespace {

/// A new installation, whose player goes as far into the tutorial as a test says and then closes the game.
struct TutorialOffer : testing::Test {
    // Asks for the tutorial to be offered, which these tests need in order to land on the
    // introduction after the splash.
    TestGame game{{.offerTutorial = true}};

    TutorialOffer() { game.skipSplash(); }

    void startTutorialMatch() {
        game.step(1);
        game.press("TAP_SCREEN");
        game.press("TAP_SCREEN");
    }

    // Each call is a restart of its own, so calling it twice in a row checks that the answer
    // lasts.
    std::string_view nextStart() {
        game.restart();
        game.skipSplash();
        return game.screen();
    }
};

TEST_F(TutorialOffer, IsMadeUntilTheTutorialMatchHasEnded) {
    // Stops the test here if another screen is up, as the taps that follow belong to this one.
    ASSERT_EQ(game.screen(), "TUTORIAL_INTRODUCTION");
    startTutorialMatch();
    EXPECT_EQ(nextStart(), "TUTORIAL_INTRODUCTION") << "closed in the first half";

    startTutorialMatch();
    // Even a match that ends by being aborted counts as ended.
    game.get<TutorialEndMatchSignal>().dispatch({game.get<MatchModel>().currentMatchVO, EndMatchReasonEnum::ABORT});
    EXPECT_EQ(nextStart(), "HOME");
    EXPECT_EQ(nextStart(), "HOME");
}

TEST_F(TutorialOffer, EndsForGoodWithTheSecondHalf) {
    startTutorialMatch();
    // With 30 units to a half, 31 is the first count of the second half. The match is not ended
    // here, so reaching that count is enough.
    game.get<MatchModel>().setTimeCount(31);
    EXPECT_EQ(nextStart(), "HOME");
}

} // namespace
} // namespace tormalo
