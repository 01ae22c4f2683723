/*
 * Plays a tournament through its screens by pressing named buttons, and checks after each stage
 * which buttons the bracket offers. The fixture leaves every test at the bracket of a newly drawn
 * tournament, and `playNextMatch` starts from there and returns there, so calls to it can follow
 * one another. The running tournament lives in an optional in the model: it outlasts leaving the
 * screen and a restart, and is emptied by ending or forfeiting.
 */
#include "framework/controls/PopupManager.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

struct TournamentScreens : testing::Test {
    // With a store to rate the game in, a won match asks for a rating.
    TestGame game{{.settings = [] {
        Settings settings;
        settings.store.url = "https://store.example/tormalo";
        return settings;
    }()}};

    // Gives each test the same start: past the splash, home, then through the team choice into a
    // new tournament. The presses depend on this order, each needing the screen that the one
    // before it opened.
    TournamentScreens() {
        game.skipSplash();
        goHome(game);
        pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_SELECT"});
    }

    // Looked up on each call, so no reference to the model is held across `restart`.
    std::optional<TournamentVO>& running() { return game.get<TournamentModel>().tournamentVO; }

    /// Plays the player's next game from the bracket to the whistle at this score, and goes on from its result.
    void playNextMatch(int goalsFor, int goalsAgainst) {
        pressAll(game, {"BUTTON_NEXT_CLASH"});
        finishMatchForPlayer(game, goalsFor, goalsAgainst);
        // The result screen takes a while to accept the press, so this waits up to 10 simulated
        // seconds. A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.stepUntil([&] { return game.canPress("NEXT"); }, 10));
        pressAll(game, {"NEXT"});
        ASSERT_EQ(game.screen(), "TOURNAMENT");
    }

    // True only for an exact match, so a surplus button fails it as much as a lacking one. Callers
    // must name the buttons in the order of the list below: forfeit before next clash would not
    // match even with both on screen.
    bool offers(std::initializer_list<std::string_view> buttons) {
        std::vector<std::string> shown;
        for (const std::string_view name :
             {"BUTTON_NEXT_CLASH", "BUTTON_SHOW_RESULT", "BUTTON_FORFEIT", "BUTTON_END_TOURNAMENT"})
            if (game.canPress(name))
                shown.emplace_back(name);
        return shown == std::vector<std::string>(buttons.begin(), buttons.end());
    }
};

TEST_F(TournamentScreens, ADrawnTournamentGoesOnAfterARestartAndIsWon) {
    ASSERT_EQ(game.screen(), "TOURNAMENT");
    EXPECT_TRUE(offers({"BUTTON_NEXT_CLASH", "BUTTON_FORFEIT"}));
    playNextMatch(2, 0);
    // The player's team may stand on either side of the pairing, so both readings are accepted.
    EXPECT_TRUE(game.shows("2:0") || game.shows("0:2"));
    // A copy, to be compared with what the game loads after the restart.
    const TournamentVO afterQuarterFinal = running().value();

    game.restart();
    game.skipSplash();
    goHome(game);
    // No team is selected this time: with a tournament running, the button leads straight to its
    // bracket.
    pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT"});
    ASSERT_EQ(game.screen(), "TOURNAMENT");
    EXPECT_EQ(running(), afterQuarterFinal);

    playNextMatch(1, 0);
    // A win in a later run asks for a rating, once.
    EXPECT_EQ(game.popups(), std::vector<std::string>{"RateMePopupView"});
    // Closes the rating popup; the bracket beneath stays, ready for the next match.
    pressAll(game, {"BUTTON_EXIT"});
    playNextMatch(3, 1);
    // Three wins, in quarter-final, semi-final and final, complete the tournament.
    EXPECT_TRUE(running()->isFinished());
    EXPECT_EQ(running()->getWinner(), running()->playerTeamId);
    EXPECT_TRUE(offers({"BUTTON_END_TOURNAMENT"}));
    pressAll(game, {"BUTTON_END_TOURNAMENT"});
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_FALSE(running());
}

TEST_F(TournamentScreens, ALostTournamentIsPlayedOutToItsWinner) {
    playNextMatch(0, 1);
    EXPECT_TRUE(offers({"BUTTON_SHOW_RESULT", "BUTTON_FORFEIT"}));
    // The player is out after one match, so the remaining games are settled at once, without being
    // played on the pitch.
    pressAll(game, {"BUTTON_SHOW_RESULT"});
    EXPECT_TRUE(running()->isFinished());
    EXPECT_NE(running()->getWinner(), running()->playerTeamId);
    EXPECT_TRUE(offers({"BUTTON_END_TOURNAMENT"}));

    pressAll(game, {"BUTTON_EXIT"});
    EXPECT_EQ(game.screen(), "HOME");
    pressAll(game, {"BUTTON_TOURNAMENT"});
    EXPECT_EQ(game.screen(), "TOURNAMENT") << "leaving keeps the tournament";
}

TEST_F(TournamentScreens, AForfeitedTournamentIsGoneAndTheNextEntryDrawsAnew) {
    playNextMatch(1, 0);
    pressAll(game, {"BUTTON_FORFEIT"});
    EXPECT_EQ(game.screen(), "HOME");
    EXPECT_FALSE(running());
    // The same button that resumed a kept tournament now asks for a team, as there is none left to
    // resume.
    pressAll(game, {"BUTTON_TOURNAMENT"});
    EXPECT_EQ(game.screen(), "SELECT_ONE_PLAYER");
}

} // namespace
} // namespace tormalo
