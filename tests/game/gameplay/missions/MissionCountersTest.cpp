/*
 * Drives the mission counters through short matches and compares per-match counts, lifetime
 * counts, the saved item and tracking events with worked-out numbers. The fixture sets up a
 * counting match and runs the mission commands directly, so goals, kicks, clashes and match ends
 * reach the counters without a ball being played. Score and counts live in models that last the
 * whole test and add up from call to call; a test that needs a fresh start runs the init command
 * again or compares with an earlier copy. The last test restarts the game instead, to follow older
 * stored items into the one item.
 */
#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "game/gameplay/missions/MissionsConnectors.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

/// A board of a match that counts for missions: the home side is the player's, the guests are the computer's.
struct MissionCounters : GameTest {
    // These references are taken once and hold only while the game is not restarted, since a
    // restart makes its parts anew.
    MatchModel& match = game.get<MatchModel>();
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    MissionsModel& missions = game.get<MissionsModel>();
    CommandMap& commands = game.get<CommandMap>();

    // The match is edited after the board is shown and before the init command runs, so that the
    // command already finds a mission match against the computer.
    MissionCounters() {
        showBoard(game, 1, 2);
        match.currentMatchVO.isMissionMatch = true;
        match.currentMatchVO.guestTeam.playerController = PlayerControllerEnum::AI;
        // With 45 units per half, time count 45 still belongs to the first half, 46 to the second,
        // and 90 is the last unit of the match. The goal times in the tests lean on these borders.
        match.currentMatchVO.unitsPerHalfTime = 45;
        commands.execute<MissionsInitMatchCommand>();
    }

    PlayerNode& own(int formationPosition) {
        return *players.getPlayersByTeam(match.currentMatchVO.homeTeam.id).at(formationPosition);
    }
    PlayerNode& computers(int formationPosition) {
        return *players.getPlayersByTeam(match.currentMatchVO.guestTeam.id).at(formationPosition);
    }

    /// The match has counted the goal into the score by the time the missions hear of it.
    void goal(const PlayerNode& scorer, int timeCount) {
        ScoreVO& score = match.currentMatchVO.scoreVO;
        // The conditional yields the counter itself and not a copy, so the increment changes the
        // score of the scorer's side.
        ++(scorer.team.id == match.currentMatchVO.homeTeam.id ? score.home : score.guest);
        match.setTimeCount(timeCount);
        commands.execute<MissionsGoalShootCommand>(GoalShootVO{timeCount, scorer.team, scorer.player, 2});
    }

    // Leaves the score alone, even for HIT_TARGET_GOAL: only the kick counters hear of the kick. A
    // goal that should count as one has to go through goal().
    void kick(const PlayerNode& shooter, ShootResultEnum result) {
        commands.execute<MissionsShootFinishedCommand>(ShootBallVO{shooter.player.id, shooter.cell(), result});
    }

    void clash(const PlayerNode& attacker, const PlayerNode& defender, bool attackerWins) {
        commands.execute<MissionsClashFinishedCommand>(
            ClashFinishedVO{attacker.player.id, defender.player.id, attackerWins});
    }

    /// As the match does: a match played to its end is decided at its final whistle.
    void end(EndMatchReasonEnum reason) {
        // Both commands get the same ended match, built once from the score as it stands. An ABORT
        // skips the decided command and sends only the last one.
        const EndMatchVO ended{match.currentMatchVO, reason};
        if (reason == EndMatchReasonEnum::REGULAR)
            commands.execute<MissionsMatchDecidedCommand>(ended);
        commands.execute<MissionsEndMatchCommand>(ended);
    }

    // Returns a reference to the live counts. Whoever wants to measure a change must copy them
    // first.
    const ScoreCountListVO& lifetimeGoals() const { return missions.lifetimeCounts.globalScoreCountListVO; }

    // Other tracking events are dropped, so that a test can demand an exact list. Events already
    // taken do not come back, which lets a second call prove that nothing new was reported.
    std::vector<TrackEventVO> takeMissionEvents() {
        std::vector<TrackEventVO> events = game.takeEvents();
        std::erase_if(events,
                      [](const TrackEventVO& event) { return !event.eventID.starts_with("MISSION_PROGRESS_"); });
        return events;
    }
};

TEST_F(MissionCounters, SpecialGoalsGoByTheTimeCountAndCountOncePerMatch) {
    struct Goal {
        bool byPlayer;
        int scorer;
        int timeCount;
    };
    // The four numbers are the expected growth of the lifetime counters during this one match, not
    // their totals, because the cases share one set of lifetime counts.
    struct Case {
        std::string_view name;
        std::vector<Goal> goals;
        int rocketStart, lastMinute, hattrick, trueHattrick;
    };
    // Time 5 is still early and 6 is not, yet goals at 2 and 5 add just one rocket start. Three
    // goals by one player at 10, 20 and 45 are a true hat-trick, at 10, 20 and 46 a plain one, and
    // a fourth goal adds no second. A goal at 90 counts as last minute when it turns 1:1 into 2:1,
    // but not when it turns 0:1 into 1:1.
    for (const auto& [name, goals, rocketStart, lastMinute, hattrick, trueHattrick] : {
             Case{"two early goals and a late one make one rocket start",
                  {{true, 4, 2}, {true, 3, 5}, {true, 4, 6}},
                  1,
                  0,
                  0,
                  0},
             Case{"a hat-trick within the first half, then a fourth goal",
                  {{true, 4, 10}, {true, 4, 20}, {true, 4, 45}, {true, 4, 50}},
                  0,
                  0,
                  1,
                  1},
             Case{"a hat-trick completed after half-time", {{true, 4, 10}, {true, 4, 20}, {true, 4, 46}}, 0, 0, 1, 0},
             Case{"three goals by three players", {{true, 4, 10}, {true, 3, 20}, {true, 2, 30}}, 0, 0, 0, 0},
             Case{"the computer's hat-trick and early goal",
                  {{false, 4, 1}, {false, 4, 20}, {false, 4, 30}},
                  0,
                  0,
                  0,
                  0},
             Case{"a winner in the last unit", {{false, 4, 30}, {true, 4, 89}, {true, 3, 90}}, 0, 1, 0, 0},
             Case{"an equaliser in the last unit", {{false, 4, 30}, {true, 4, 90}}, 0, 0, 0, 0},
             Case{
                 "the computer's winner in the last unit", {{true, 4, 30}, {false, 4, 90}, {false, 3, 90}}, 0, 0, 0, 0},
         }) {
        // A copy on purpose: a reference would follow the counter and every difference below would
        // be zero.
        const ScoreCountListVO before = lifetimeGoals();
        // Without a clean score the goals of the case before would decide whether a goal at 90
        // brings the lead.
        match.currentMatchVO.scoreVO = {};
        commands.execute<MissionsInitMatchCommand>();
        for (const auto& [byPlayer, scorer, timeCount] : goals)
            goal(byPlayer ? own(scorer) : computers(scorer), timeCount);

        EXPECT_EQ(lifetimeGoals().rocketStart - before.rocketStart, rocketStart) << name;
        EXPECT_EQ(lifetimeGoals().lastMinute - before.lastMinute, lastMinute) << name;
        EXPECT_EQ(lifetimeGoals().hattrick - before.hattrick, hattrick) << name;
        EXPECT_EQ(lifetimeGoals().trueHattrick - before.trueHattrick, trueHattrick) << name;
    }
    // The first case had early goals, so a zero here shows that the init command clears the counts
    // of the match.
    EXPECT_EQ(missions.matchScoreCountListVO.rocketStart, 0);
    // The four goals by one player come from the second case; the three of the computer's side in
    // line below come from its hat-trick. Maxima are kept over all the cases and not reset by a
    // new match.
    EXPECT_EQ(lifetimeGoals().playerScoreCountVO.maxGoalsPerMatchByOnePlayer, 4U);
    EXPECT_EQ(lifetimeGoals().opponentScoreCountVO.maxGoalsPerMatch, 3U);

    // The same kind of start as in the first case, now read from the match's own counter: the
    // goals at 1 and 5 count, the one at 6 does not, which makes 2.
    commands.execute<MissionsInitMatchCommand>();
    goal(own(4), 1);
    goal(own(3), 5);
    goal(own(4), 6);
    EXPECT_EQ(missions.matchScoreCountListVO.rocketStart, 2) << "in a match every early goal counts";
}

TEST_F(MissionCounters, KicksAndClashesAreCountedForTheSideThatMadeOrStoppedThem) {
    // A stopped kick is credited to the side that stopped it: the computer's two intercepted kicks
    // become two interceptions of the player, its caught one a caught ball. A miss stays with the
    // side that kicked.
    kick(computers(4), ShootResultEnum::INTERCEPTED);
    kick(computers(2), ShootResultEnum::INTERCEPTED);
    kick(computers(3), ShootResultEnum::HIT_TARGET_CATCH);
    kick(own(4), ShootResultEnum::MISS_PASS);
    kick(own(4), ShootResultEnum::INTERCEPTED);
    kick(own(3), ShootResultEnum::HIT_TARGET_GOAL);
    kick(own(2), ShootResultEnum::MISS_SHOT);

    const ShootCountListVO& kicks = missions.lifetimeCounts.globalShootCountListVO;
    // Fields left out keep their defaults, so the comparison also fails if the goal by own(3) or
    // any other kick lands in a counter where it does not belong.
    EXPECT_EQ(kicks.playerShootCountVO, (ShootCountVO{.missedShots = 1,
                                                      .missedPasses = 1,
                                                      .interceptions = 2,
                                                      .caughtBalls = 1,
                                                      .maxMissedShotsPerMatch = 1,
                                                      .maxMissedPassesPerMatch = 1,
                                                      .maxInterceptionsPerMatch = 2,
                                                      .maxCaughtBallsPerMatch = 1}));
    EXPECT_EQ(kicks.opponentShootCountVO, (ShootCountVO{.interceptions = 1, .maxInterceptionsPerMatch = 1}));

    PlayerNode& holder = own(1);
    PlayerNode& striker = own(4);
    // The holder wins by defending, as the attacker loses; the striker wins one attack and loses
    // another. That makes three clashes, two won and one lost for the player.
    clash(computers(4), holder, false);
    clash(striker, computers(1), true);
    clash(striker, computers(2), false);
    const ClashCountVO& clashes = missions.lifetimeCounts.globalClashCountVO;
    EXPECT_EQ(clashes.clashes, 3U);
    EXPECT_EQ(clashes.clashesWon, 2U);
    EXPECT_EQ(clashes.maxClashesLostPerMatch, 1U);
    const std::string defends(nameOf(holder.player.rolePosition));
    const std::string attacks(nameOf(striker.player.rolePosition));
    // If both players had the same role, their wins would fall under one key with the value 2 and
    // the two pairs expected below could not be told apart.
    ASSERT_NE(defends, attacks);
    EXPECT_THAT(clashes.clashesWonByRolePosition, UnorderedElementsAre(Pair(defends, 1U), Pair(attacks, 1U)));
    EXPECT_THAT(clashes.clashesLostByRolePosition, UnorderedElementsAre(Pair(attacks, 1U)));
}

TEST_F(MissionCounters, OnlyACountingMatchPlayedToItsEndCountsAndAnAbandonedOneKeepsWhatItCounted) {
    ILocalStorageService& storage = game.get<ILocalStorageService>();
    const MatchCountVO& matches = missions.lifetimeCounts.matchCountVO;
    // Declared before the subscription, so it outlives the lambda that holds a reference to it.
    int saves = 0;
    const Subscription counting = game.get<SaveMissionCountsSignal>().connect([&] { ++saves; });
    goal(own(4), 10);

    // Breaking off saves the counts at once, with the goal in them, but adds no match: the match
    // counts are still empty further down.
    end(EndMatchReasonEnum::ABORT);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(storage.loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID), missions.lifetimeCounts)
        << "the goal that the counter has shown";
    // Neither ending of a match that does not count may change the match counts or cause another
    // save.
    match.currentMatchVO.isMissionMatch = false;
    end(EndMatchReasonEnum::REGULAR);
    end(EndMatchReasonEnum::ABORT);
    EXPECT_EQ(matches, MatchCountVO{});
    EXPECT_EQ(saves, 1);

    match.currentMatchVO.isMissionMatch = true;
    // The score is not reset between the endings, so one running score gives all three outcomes:
    // 1:0 is a win, the computer's goal makes it 1:1, a tie, and its next one 1:2, a loss.
    end(EndMatchReasonEnum::REGULAR);
    goal(computers(4), 20);
    end(EndMatchReasonEnum::REGULAR);
    goal(computers(4), 30);
    end(EndMatchReasonEnum::REGULAR);
    EXPECT_EQ(matches, (MatchCountVO{.matchesPlayed = 3, .matchesWon = 1, .matchesLost = 1, .matchesTied = 1}));
    EXPECT_EQ(storage.loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID), missions.lifetimeCounts)
        << "with the goal of the abandoned match";
}

TEST_F(MissionCounters, AStarEarnedInPlayIsReportedAndStarsThatArriveWithLoadedCountsAreNot) {
    const auto goalsMission = std::ranges::find(missions.missions, MissionEnum::COUNT_GOALS, &MissionVO::id);
    ASSERT_NE(goalsMission, missions.missions.end());
    // The second level is read by index, and a third must lie above it so that reaching the second
    // does not finish the mission.
    ASSERT_GE(goalsMission->levelAmount(), 3);
    const int secondLevel = goalsMission->levels[1];
    // One goal short of the second level, which is enough for the first since levels rise. With
    // levels 5 and 15 this would be 14 goals and one star.
    missions.lifetimeCounts.globalScoreCountListVO.playerScoreCountVO.goals = secondLevel - 1;
    game.get<UpdateMissionProgressSignal>().dispatch(true);
    EXPECT_EQ(goalsMission->stars, 1);
    EXPECT_THAT(takeMissionEvents(), IsEmpty());

    // This goal reaches the second level exactly, so one event with the new number of stars is
    // due.
    goal(own(4), 10);
    EXPECT_EQ(goalsMission->stars, 2);
    EXPECT_THAT(takeMissionEvents(), ElementsAre(TrackEventVO("MISSION_PROGRESS_COUNT_GOALS", {{"stars", "2"}})));
    // One goal more brings no further star, and progress without a star is not reported.
    goal(own(4), 11);
    EXPECT_THAT(takeMissionEvents(), IsEmpty());
}

using LegacyMissionCounts = GameTest;

TEST_F(LegacyMissionCounts, MoveOnceIntoTheOneItemButOnlyWithTheirClashes) {
    using namespace LocalStorage;
    // The game's parts are made anew by each start.
    const auto storage = [&]() -> ILocalStorageService& { return game.get<ILocalStorageService>(); };
    // Storage and models must be fetched again after this, which is why storage is a lambda and
    // not a reference.
    const auto restart = [&] {
        game.restart();
        game.skipSplash();
    };
    const MatchCountVO matches{.matchesPlayed = 4, .matchesWon = 3};
    // The match counts stand alone here. Without a clash item they are neither taken over nor
    // removed, so they can still move at a later start.
    storage().saveObject(MATCH_COUNT, matches);
    restart();
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.matchCountVO, MatchCountVO{}) << "without the clashes";
    EXPECT_EQ(storage().loadObject<MatchCountVO>(MATCH_COUNT), matches);

    MissionCountsVO legacy{.globalClashCountVO = {.clashes = 3, .clashesWon = 2, .clashesLost = 1},
                           .matchCountVO = matches,
                           .tournamentCountVO = {.tournamentsWon = 2}};
    legacy.globalScoreCountListVO.hattrick = 1;
    legacy.globalShootCountListVO.playerShootCountVO.caughtBalls = 5;
    // The match counts are not saved again: they are still in the storage from the first part,
    // which the check before this has shown.
    storage().saveObject(CLASH_COUNT, legacy.globalClashCountVO);
    storage().saveObject(SCORE_COUNT, legacy.globalScoreCountListVO);
    storage().saveObject(SHOOT_COUNT, legacy.globalShootCountListVO);
    storage().saveObject(TOURNAMENT_COUNT, legacy.tournamentCountVO);
    // The first start moves the items; the second finds only the one item and must come to the
    // same counts, neither doubled nor emptied.
    for (int run = 0; run < 2; ++run) {
        restart();
        MissionsModel& missions = game.get<MissionsModel>();
        EXPECT_EQ(missions.lifetimeCounts, legacy) << run;
        EXPECT_EQ(storage().loadObject<MissionCountsVO>(MissionCountsVO::ITEM_ID), legacy) << run;
        EXPECT_EQ(std::ranges::find(missions.missions, MissionEnum::COUNT_TOURNAMENTS, &MissionVO::id)->stars, 2)
            << "the stars follow the moved counts";
        // The old items have to be gone after the move, or a later start could find them and move
        // them again.
        EXPECT_EQ(storage().loadObject<ClashCountVO>(CLASH_COUNT), std::nullopt);
        EXPECT_EQ(storage().loadObject<MatchCountVO>(MATCH_COUNT), std::nullopt);
        EXPECT_EQ(storage().loadObject<ScoreCountListVO>(SCORE_COUNT), std::nullopt);
        EXPECT_EQ(storage().loadObject<ShootCountListVO>(SHOOT_COUNT), std::nullopt);
        EXPECT_EQ(storage().loadObject<TournamentCountVO>(TOURNAMENT_COUNT), std::nullopt);
    }
}

} // namespace
} // namespace tormalo
