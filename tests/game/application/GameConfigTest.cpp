/*
 * Tests the order in which the wired-up game handles the start and the end of a match. Both tests
 * take the game from the fixture, drive it through MatchModel and the signals, and then look at
 * what the missions made of it: the guard's answer in one, the stored counters in the other.
 */
#include "base/localStorage/ILocalStorageService.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/missions/MissionsConnectors.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "game/gameplay/tournament/TournamentSignals.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using enum PlayerControllerEnum;

// The configs are applied in an order that decides who hears of a signal first. These are the orders that matter.
struct GameWiring : GameTest {
    MatchModel& match = game.get<MatchModel>();
    const int ownTeam = game.get<FootballTeamModel>().singlePlayerTeams().front();

    MatchVO missionMatch(GameModeEnum mode, int opponent) {
        MatchVO vo = game.get<MatchBuilder>().build(mode, {ownTeam, HUMAN}, {opponent, AI});
        vo.isMissionMatch = true;
        return vo;
    }
};

TEST_F(GameWiring, TheMissionsCountTheMatchThatStartsAndNotTheOneBefore) {
    const int opponent = ownTeam + 1;
    const MatchVO counting = missionMatch(GameModeEnum::HISTORY_MODE, opponent);
    MatchVO single = counting;
    single.gameMode = GameModeEnum::SKIRMISH;
    single.isMissionMatch = false;

    // At the start the missions may hear of a match before the match has made it current.
    for (const auto& [before, starting] : {std::pair{single, counting}, std::pair{counting, single}}) {
        // The match made current has the opposite mission flag of the one that starts. A guard
        // that asked the current match would therefore answer wrongly in both rounds.
        match.beginMatch(before);
        EXPECT_EQ(game.get<Injector>().create<IsMissionMatchGuard>(starting).approve(), starting.isMissionMatch);
    }
}

TEST_F(GameWiring, TheMissionsSaveATitleThatTheEndOfTheFinalWon) {
    auto teams = game.get<FootballTeamModel>().singlePlayerTeams();
    teams.resize(TournamentVO::TEAMS);
    TournamentVO tournament;
    tournament.init(TournamentVO::ROUNDS);
    tournament.fill(teams, ownTeam);
    game.get<SetActiveTournamentSignal>().dispatch(tournament);

    TournamentModel& tournaments = game.get<TournamentModel>();
    while (const TournamentGameVO* next = tournaments.tournamentVO->getNextGameForPlayer()) {
        // The guest is taken as the opponent, which relies on the player's team being at home.
        // Each game ends 1:0, so that team advances until no game is left.
        MatchVO final = missionMatch(GameModeEnum::TOURNAMENT, next->guestTeamId);
        final.scoreVO = {1, 0};
        match.beginMatch(final);
        game.get<EndMatchSignal>().dispatch({match.currentMatchVO, EndMatchReasonEnum::REGULAR});
    }
    ASSERT_EQ(tournaments.tournamentVO->getWinner(), ownTeam);
    // Read from storage and not from a model: a save made before the title was counted would not
    // show the 1.
    const auto saved = game.get<ILocalStorageService>().loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tournamentCountVO.tournamentsWon, 1) << "the missions save after the tournament has ended";
}

} // namespace
} // namespace tormalo
