#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/tournament/TournamentCommands.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/RulesWatch.h"

namespace tormalo {
namespace {

using enum MatchStateEnum;

/// Short periods, so that a match runs through all of them in a few minutes of game time, also under the sanitizers.
constexpr int UNITS_PER_HALF = 15;
constexpr int UNITS_PER_EXTRA_HALF = 5;

constexpr double MATCH_LIMIT_SECONDS = 1200;

/// Taps as a careless human would, but only where a tap means something: a player who may act, or a target of the
/// selected one.
class RandomTapper {
public:
    RandomTapper(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void tapIfMayAct() {
        const MatchModel& match = game_.get<MatchModel>();
        const UserInteractionModel& interaction = game_.get<UserInteractionModel>();
        if (++frames_ % 7 != 0 || !isPlaying(match) || match.isAiTurn() || match.isActionRunning ||
            interaction.playerSelectionLocked || interaction.isCutscene())
            return;
        if (const auto cell = meaningfulCell(game_, random_))
            game_.tap(cellOnScreen(game_, *cell));
    }

private:
    TestGame& game_;
    std::mt19937_64 random_;
    long frames_ = 0;
};

struct WholeMatch : testing::TestWithParam<std::uint64_t> {
    TestGame game{{.seed = GetParam()}};

    WholeMatch() {
        game.skipSplash();
        RulesModel& rules = game.get<RulesModel>();
        rules.unitsPerHalfTime = UNITS_PER_HALF;
        rules.unitsPerExtraTime = UNITS_PER_EXTRA_HALF;
    }

    /// Plays from the kick-off to the result screen, or to the shoot-out when a human is to take part in it, and leaves
    /// through the result screen or the pause menu.
    void playOut(RulesWatch& watch, RandomTapper* tapper, std::string_view nextScreen = "HOME") {
        const MatchModel& match = game.get<MatchModel>();
        // The computer also takes its penalties; a human is taken out of a shoot-out through the pause menu.
        const MatchVO& played = match.currentMatchVO;
        const bool hasHuman = played.homeTeam.playerController == PlayerControllerEnum::HUMAN ||
                              played.guestTeam.playerController == PlayerControllerEnum::HUMAN;
        const auto isOver = [&] {
            return (hasHuman && match.isInState(PENALTY_SHOOT_OUT)) ||
                   (match.isInState(GAME_OVER) && game.screen() != "MATCH");
        };
        const bool ended = game.stepUntil(
            [&] {
                watch.checkFrame();
                watch.checkPlayGoesOn();
                if (tapper)
                    tapper->tapIfMayAct();
                return isOver() || watch.breaches().size() >= 5;
            },
            MATCH_LIMIT_SECONDS);
        ASSERT_TRUE(ended) << "the match is still in " << nameOf(match.currentMatchVO.matchState.value_or(GAME_OVER));
        EXPECT_THAT(watch.breaches(), testing::IsEmpty());

        const bool isShootOut = match.isInState(PENALTY_SHOOT_OUT);
        EXPECT_TRUE(!isShootOut || match.currentMatchVO.scoreVO.isTied()) << "only a level match goes to penalties";
        using Buttons = std::vector<std::string_view>;
        for (const std::string_view button :
             isShootOut ? Buttons{"BUTTON_PAUSE", "BUTTON_EXIT", "YES"} : Buttons{"NEXT"}) {
            ASSERT_TRUE(game.stepUntil([&] { return game.canPress(button); }, 10)) << button;
            game.press(button);
        }
        game.step(1);
        EXPECT_EQ(game.screen(), nextScreen);
    }
};

TEST_P(WholeMatch, TheComputerPlaysItselfByTheRules) {
    RulesWatch watch(game);
    game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
    playOut(watch, nullptr);
    EXPECT_GE(game.get<MatchModel>().timeCount(), 2 * UNITS_PER_HALF);
}

TEST_P(WholeMatch, TwoPlayersTappingAtRandomPlayByTheRules) {
    RulesWatch watch(game);
    RandomTapper tapper(game, GetParam());
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 3, 4);
    playOut(watch, &tapper);
}

TEST_P(WholeMatch, APlayerTappingAtRandomAgainstTheComputerPlaysByTheRules) {
    RulesWatch watch(game);
    RandomTapper tapper(game, GetParam());
    game.startMatch(MatchType::TYPE_ONE_PLAYER, 5, 6);
    playOut(watch, &tapper);
}

TEST_P(WholeMatch, ATournamentGameIsPlayedOutAndLeadsBackToTheBracket) {
    const int team = game.get<FootballTeamModel>().singlePlayerTeams().front();
    game.get<CommandMap>().execute<TournamentTeamSelectedCommand>(TeamSelectedVO{team});
    game.step(1);
    RulesWatch watch(game);
    RandomTapper tapper(game, GetParam());
    game.get<StartTournamentMatchSignal>().dispatch(*game.get<TournamentModel>().tournamentVO);
    playOut(watch, &tapper, "TOURNAMENT");
    EXPECT_EQ(game.get<MatchModel>().currentMatchVO.gameMode, GameModeEnum::TOURNAMENT);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Values(1, 2, 3, 4));

} // namespace
} // namespace tormalo
