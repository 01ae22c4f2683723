#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/tournament/TournamentCommands.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

#include <random>

namespace tormalo {
namespace {

using enum MatchStateEnum;

/// Short periods, so that a match runs through all of them in a few minutes of game time, also under the sanitizers.
constexpr int UNITS_PER_HALF = 15;
constexpr int UNITS_PER_EXTRA_HALF = 5;

/// No step of play takes this long: a walk back, a banner and the computer's pauses together take a few seconds.
constexpr double STALL_SECONDS = 30;
constexpr double MATCH_LIMIT_SECONDS = 1200;

bool isPlaying(const MatchModel& match) {
    return match.isInState(REGULAR_FIRST) || match.isInState(REGULAR_SECOND) || match.isInState(EXTRA_FIRST) ||
           match.isInState(EXTRA_SECOND);
}

bool isActionStart(PlayerActionEnum action) {
    return action == PlayerActionEnum::MOVE || action == PlayerActionEnum::ATTACK_MOVE ||
           action == PlayerActionEnum::SHOOT;
}

/// Holds a running match to the rules of play, on every report and every frame, and notes each breach.
class RulesWatch {
public:
    explicit RulesWatch(TestGame& game) : game_(game), match_(game.get<MatchModel>()), rules_(game.get<RulesModel>()) {
        subscriptions_ += game.get<PlayerActionSignal>().connect([this](const PlayerActionVO& report) {
            if (!isActionStart(report.action))
                return;
            lastAction_ = game_.device().time;
            ++actions_;
            if (!match_.isActiveTeam(report.playerNode->team.id))
                breach("a player of the side that is not active acted");
            if (rules_.timeCountMode == TimeCountEnum::ACTIONS && match_.timeCount() != actions_)
                breach(fmt::format("the clock stands at {} after {} actions", match_.timeCount(), actions_));
        });
        subscriptions_ += game.get<TimeCountChangedSignal>().connect([this](int units) {
            if (units == 0)
                actions_ = 0;
            else if (units != std::exchange(timeCount_, units) + 1)
                breach(fmt::format("the clock jumped to {}", units));
            timeCount_ = units;
        });
        subscriptions_ += game.get<ActionsInTurnChangedSignal>().connect([this](const ActionsInTurnChangedVO& turn) {
            if (turn.actions > rules_.actionsPerTurn)
                breach(fmt::format("{} actions in one turn", turn.actions));
        });
        subscriptions_ += game.get<MatchStateChangedSignal>().connect([this] { lastAction_ = game_.device().time; });
    }

    void checkFrame() {
        if (game_.get<Engine>().nodes<HasBallNode>().size() > 1)
            breach("two players hold the ball");
        if (isPlaying(match_) && game_.device().time - lastAction_ > STALL_SECONDS)
            breach(
                fmt::format("play stalled in {} at {}", nameOf(*match_.currentMatchVO.matchState), match_.timeCount()));
    }

    const std::vector<std::string>& breaches() const { return breaches_; }

private:
    void breach(std::string what) {
        if (breaches_.size() < 5)
            breaches_.push_back(fmt::format("{:.2f} s: {}", game_.device().time, what));
        lastAction_ = game_.device().time;
    }

    TestGame& game_;
    const MatchModel& match_;
    const RulesModel& rules_;
    Subscriptions subscriptions_;
    int actions_ = 0;
    int timeCount_ = 0;
    double lastAction_ = 0;
    std::vector<std::string> breaches_;
};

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
        if (const auto cell = pickCell())
            game_.tap(cellOnScreen(game_, *cell));
    }

private:
    std::optional<OffsetCoord> pickCell() {
        const PlayerEntityModel& players = game_.get<PlayerEntityModel>();
        std::vector<CubePos> cells;
        if (const PlayerNode* selected = players.getSelectedPlayer(); selected && chance(0.8)) {
            const auto* moves = selected->entity.find<PossibleMovePositionsComponent>();
            const auto* shots = selected->entity.find<PossibleShootPositionsComponent>();
            if (shots)
                cells = shots->fields;
            else if (moves)
                cells = moves->fields;
        }
        if (cells.empty())
            for (const PlayerNode* player : players.getSelectablePlayers())
                cells.push_back(player->cell());
        if (cells.empty())
            return std::nullopt;
        const CubePos cube = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
        return Transformations::defaultHex().fromCubePos(cube);
    }

    bool chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random_) < share; }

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
