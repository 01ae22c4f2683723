/*
 * Plays tournaments of eight teams through the game's commands and signals, without a match on the
 * pitch: the draw, simulated and reported results, events, and saving and loading. The tests read
 * the outcome from the running tournament after a dispatch. Rounds count down, with the
 * quarter-finals in rounds[2], the semi-finals in rounds[1] and the final in rounds[0].
 */
#include "base/localStorage/LocalStorage.h"
#include "game/gameplay/tournament/TournamentCommands.h"
#include "support/GameTest.h"

#include <set>

namespace tormalo {
namespace {

using namespace testing;

struct Tournament : GameTest {
    const int ownTeam = game.get<FootballTeamModel>().singlePlayerTeams().front();

    // Tests call draw() or begin() before they dereference it. It is a reference, which lets a
    // test change or clear the running tournament.
    std::optional<TournamentVO>& running() { return game.get<TournamentModel>().tournamentVO; }
    ILocalStorageService& storage() { return game.get<ILocalStorageService>(); }

    void draw() { game.get<CommandMap>().execute<TournamentTeamSelectedCommand>(TeamSelectedVO{ownTeam}); }

    /// The player's team is the home side of the first quarter-final, and so of every later game.
    void begin() {
        auto teams = game.get<FootballTeamModel>().singlePlayerTeams();
        // ownTeam is the list's first entry, so it survives the cut.
        teams.resize(TournamentVO::TEAMS);
        TournamentVO tournament;
        tournament.init(TournamentVO::ROUNDS);
        tournament.fill(teams, ownTeam);
        game.get<SetActiveTournamentSignal>().dispatch(tournament);
    }

    void endMatch(ScoreVO score, EndMatchReasonEnum reason = EndMatchReasonEnum::REGULAR) {
        game.get<EndTournamentMatchSignal>().dispatch({{.scoreVO = score}, reason});
    }

    std::vector<std::string> takeEventNames() {
        std::vector<std::string> names;
        for (const auto& event : game.takeEvents())
            if (event.eventID.starts_with("TOURNAMENT"))
                names.push_back(event.eventID);
        return names;
    }
};

TEST_F(Tournament, TheDrawPutsThePlayerIntoAnySlotAmongSevenOthers) {
    std::set<std::ptrdiff_t> slots;
    std::set<int> seen;
    for (int i = 0; i < 80; ++i) {
        draw();
        const std::vector<int> teams = running()->getTeams();
        ASSERT_THAT(std::set(teams.begin(), teams.end()), AllOf(SizeIs(8), Contains(ownTeam)));
        slots.insert(std::ranges::find(teams, ownTeam) - teams.begin());
        seen.insert(teams.begin(), teams.end());
    }
    EXPECT_THAT(slots, SizeIs(8));
    EXPECT_THAT(seen, UnorderedElementsAreArray(game.get<FootballTeamModel>().singlePlayerTeams()));
    EXPECT_EQ(running()->currentRound, 2);
    EXPECT_FALSE(running()->rounds[1].games[0].isFilled());

    const auto events = takeEventNames();
    EXPECT_EQ(events.at(0), "TOURNAMENT_TEAM_SELECTED_FIRST");
    EXPECT_EQ(events.at(1), "TOURNAMENT_TEAM_SELECTED");

    // Twenty entries but a single team among them: length alone must not be enough to find seven
    // opponents.
    game.get<FootballTeamModel>().setSinglePlayerTeams(std::vector(20, ownTeam + 1));
    EXPECT_THROW(draw(), std::runtime_error);
}

TEST_F(Tournament, SimulatedWinnersMeetTheirNeighbours) {
    std::set<std::string> results;
    for (int i = 0; i < 40; ++i) {
        begin();
        game.get<FinishTournamentSignal>().dispatch();
        const auto& rounds = running()->rounds;
        // Starts at 1 since the final has no next game. Games pair up by index: the winner of
        // quarter-final 3 becomes the guest of semi-final 3 / 2 = 1.
        for (std::size_t round = 1; round < rounds.size(); ++round)
            for (std::size_t index = 0; index < rounds[round].games.size(); ++index) {
                const TournamentGameVO& played = rounds[round].games[index];
                const TournamentGameVO& next = rounds[round - 1].games[index / 2];
                ASSERT_EQ(played.getWinner(), index % 2 == 0 ? next.homeTeamId : next.guestTeamId);
                results.insert(played.scoreVO.value().toString());
            }
        ASSERT_EQ(storage().loadObject<TournamentVO>(LocalStorage::TOURNAMENT), running());
    }
    // The loser has 0 to 2 goals and the winner 1 to 3 more, on either side: 3 * 3 * 2 = 18
    // scores, sought among the 40 * 6 = 240 collected.
    EXPECT_THAT(results, UnorderedElementsAre("1:0", "2:0", "3:0", "2:1", "3:1", "4:1", "3:2", "4:2", "5:2", "0:1",
                                              "0:2", "0:3", "1:2", "1:3", "1:4", "2:3", "2:4", "2:5"));
}

TEST_F(Tournament, OnlyAWonFinalIsATitleAndOnlyAWonGameAsksForARating) {
    int titles = 0;
    int ratingRequests = 0;
    // Declared after the counters and so destroyed before them, as the handlers refer to them.
    Subscriptions listening;
    listening += game.get<PlayerWonTournamentSignal>().connect([&] { ++titles; });
    listening += game.get<ShowRateMePopupSignal>().connect([&] { ++ratingRequests; });

    begin();
    for (const ScoreVO& score : {ScoreVO{1, 0}, ScoreVO{2, 0}, ScoreVO{0, 1}})
        endMatch(score);
    EXPECT_TRUE(running()->isFinished());
    EXPECT_EQ(titles, 0);
    // One for each of the two wins; the lost final adds none.
    EXPECT_EQ(ratingRequests, 2);
    EXPECT_THAT(takeEventNames(), ElementsAre("TOURNAMENT_QUARTERFINAL_WON_FIRST", "TOURNAMENT_SEMIFINAL_WON_FIRST",
                                              "TOURNAMENT_FINAL_LOST_FIRST"));

    // The last of these finds no game left to enter.
    begin();
    for (int i = 0; i < 4; ++i)
        endMatch({1, 0});
    EXPECT_EQ(running()->getWinner(), ownTeam);
    // The counter runs on from the lost tournament, and the fourth result must not announce the
    // title again.
    EXPECT_EQ(titles, 1);
}

TEST_F(Tournament, WalkingOutLosesByThreeGoalsOnEitherSide) {
    for (const bool isHome : {true, false}) {
        begin();
        TournamentGameVO& first = running()->rounds[2].games[0];
        if (!isHome)
            std::swap(first.homeTeamId, first.guestTeamId);
        // The reported 4:4 is dropped: the player's side gets 0 and the other 3, so the expected
        // score turns round with the swap.
        endMatch({4, 4}, EndMatchReasonEnum::ABORT);
        EXPECT_EQ(first.scoreVO.value().toString(), isHome ? "0:3" : "3:0");
        EXPECT_EQ(running()->getNextGameForPlayer(), nullptr);
    }
    EXPECT_THAT(takeEventNames(), IsEmpty());
}

TEST_F(Tournament, ALevelResultGetsASimulatedShootOut) {
    std::set<std::string> results;
    for (int i = 0; i < 60; ++i) {
        begin();
        endMatch({2, 2});
        results.insert(running()->rounds[2].games[0].scoreVO.value().toString());
    }
    // After 2:2 the loser ends on 6 or 7 and the winner one or two higher, on either side: 2 * 2 *
    // 2 = 8 results.
    EXPECT_THAT(results,
                UnorderedElementsAre("6:7 op", "7:8 op", "6:8 op", "7:9 op", "7:6 op", "8:7 op", "8:6 op", "9:7 op"));
}

TEST_F(Tournament, ASavedOneIsTakenInEveryStateButNotWhenItIsUnusable) {
    const auto reload = [&](const TournamentVO& saved) {
        storage().saveObject(LocalStorage::TOURNAMENT, saved);
        // Without the reset, a load that refuses the saved data could leave the old tournament in
        // place and look like a success.
        running().reset();
        game.get<CommandMap>().execute<LoadTournamentCommand>();
        return running();
    };
    begin();
    std::vector<TournamentVO> states{*running()};
    // Yields four states, at the start and after each of three wins, so states[1] stands before
    // the semi-finals.
    while (!running()->isFinished()) {
        endMatch({1, 0});
        states.push_back(*running());
    }
    for (const TournamentVO& state : states)
        EXPECT_EQ(reload(state), state);

    // Each entry makes one change to a state whose quarter-finals are played and whose semi-finals
    // are filled. The guest of quarter-final 0 lost and appears in no later game, so an unknown id
    // there leaves the bracket consistent and must be caught by the check of the teams.
    const std::pair<const char*, void (*)(TournamentVO&)> DAMAGES[]{
        {"bracket", [](auto& t) { t = {}; }},
        {"bracket", [](auto& t) { t.roundAmount = 4; }},
        {"bracket", [](auto& t) { t.currentRound = 7; }},
        {"bracket", [](auto& t) { t.currentRound = 0; }},
        {"bracket", [](auto& t) { t.playerTeamId = 9999; }},
        {"bracket", [](auto& t) { t.rounds[0].games.clear(); }},
        {"bracket", [](auto& t) { t.rounds[1].games.pop_back(); }},
        {"bracket", [](auto& t) { t.rounds[2].games.pop_back(); }},
        {"bracket", [](auto& t) { t.rounds[1].gameAmount = 5; }},
        {"bracket", [](auto& t) { t.rounds[1].games[1].guestTeamId = -1; }},
        {"bracket", [](auto& t) { t.rounds[2].games[3].scoreVO.reset(); }},
        {"bracket", [](auto& t) { t.rounds[2].games[0].guestTeamId = t.playerTeamId; }},
        {"teams is unknown", [](auto& t) { t.rounds[2].games[0].guestTeamId = 9999; }},
        {"formation is unknown", [](auto& t) { t.playerFormationId = 9999; }},
    };
    for (const auto& [fault, damage] : DAMAGES) {
        // A fresh copy for each entry, so that the damages don't add up; each load must report
        // exactly one problem.
        TournamentVO beforeSemiFinals = states.at(1);
        damage(beforeSemiFinals);
        EXPECT_EQ(reload(beforeSemiFinals), std::nullopt);
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr(fault)));
    }
}

} // namespace
} // namespace tormalo
