/*
 * Puts the computer's player in set-up match situations and checks what it decides, then when it
 * acts on it. Computer builds a board with the guest as the computer and asks AiStrategy directly
 * for a player and a target cell. ComputerTurn goes through AiTurnSignal instead, records the
 * move, attack, kick and end-of-turn signals that follow, and steps the game's clock to check
 * their timing. Decisions may involve chance, so tests repeat them and assert what holds for each
 * draw or for the spread of them.
 */
#include "base/engine/HexCubeHelper.h"
#include "framework/entities/Engine.h"
#include "game/gameplay/ai/AiStrategy.h"
#include "game/gameplay/ai/AiTurn.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/game/TurnSignals.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

/// Enough decisions for every branch of the draws to come up.
constexpr int DECISIONS = 40;

/// The kick-off board of a match in which the guest is the computer, and nobody holds the ball yet.
struct Computer : GameTest {
    MatchModel& match = game.get<MatchModel>();
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    const AiSituationAnalyzer& analyzer = game.get<AiSituationAnalyzer>();
    const AiStrategy& strategy = game.get<AiStrategy>();
    // The initialiser runs showBoard(), which works through match, so match has to be declared
    // before this member.
    const FootballFieldVO& field = showBoard();

    // Tests also call this between cases to get the guest back on turn in regular play.
    const FootballFieldVO& showBoard() {
        tormalo::showBoard(game, 1, 2);
        match.currentMatchVO.guestTeam.playerController = PlayerControllerEnum::AI;
        match.currentMatchVO.matchState = MatchStateEnum::REGULAR_FIRST;
        match.setActiveTeam(match.currentMatchVO.guestTeam);
        return *match.currentMatchVO.footballField;
    }

    int home() const { return match.currentMatchVO.homeTeam.id; }
    int guest() const { return match.currentMatchVO.guestTeam.id; }
    PlayerNode& player(int teamId, int formationPosition) {
        return *players.getPlayersByTeam(teamId)[formationPosition];
    }

    static void place(PlayerNode& player, CubePos cell) { player.worldPosition.fromVector3D(cell); }

    /// A cell of the pitch, outside the goals, that many cells from the given one.
    CubePos outfieldAt(CubePos from, int distance) const {
        // The first fitting cell of the ring wins, so repeated calls with the same arguments
        // return the same cell, and players placed that way share it.
        for (const CubePos cell : HexCubeHelper::getRing(from, distance))
            if (field.isOutfield(cell))
                return cell;
        // Throwing ends the test at once, where a made-up cell would let it go on with a wrong
        // set-up.
        throw std::logic_error("no such cell");
    }

    // Unwraps the strategy's optional answer. Having no action counts as a failure here, so a test
    // that uses this must set up a situation in which the team can act.
    PlayerWithPositionVO decide(int teamId) {
        const AiStrategy::Action action = strategy.decide(teamId);
        if (!action)
            throw std::logic_error("no action");
        return *action;
    }
};

// The shooter stands one cell from the front goal cell with high accuracy, while the keeper waits
// at the back one, so a good chance is certain to exist.
TEST_F(Computer, AHolderWithAGoodChanceAlwaysShootsAtHisBestCell) {
    PlayerNode& shooter = player(home(), 4);
    place(shooter, outfieldAt(field.goalRight.front(), 1));
    shooter.entity.get<StatsComponent>().accuracyShot = 81;
    place(players.getKeeperByTeam(guest()), field.goalRight.back());
    giveBall(game, shooter);
    match.setActiveTeam(match.currentMatchVO.homeTeam);

    const std::optional<CubePos> best = analyzer.getBestGoalPosition(shooter);
    ASSERT_TRUE(best);
    // Checks the premise: with a chance at or below MIN_GOAL_CHANCE the loop below would be
    // testing some other branch.
    ASSERT_GT(game.get<ShootRulesModel>().getGoalChanceVO(shooter, *best).winChance, MIN_GOAL_CHANCE);
    // One decision could hit the best cell by luck; forty equal ones show that no draw is
    // involved.
    for (int i = 0; i < DECISIONS; ++i) {
        const PlayerWithPositionVO shot = decide(home());
        ASSERT_EQ(shot.playerNode, &shooter);
        ASSERT_EQ(shot.position, *best);
    }
}

TEST_F(Computer, TheStrongestInReachAttacksTheHolderAndAnyoneInReachFetchesALooseBall) {
    PlayerNode& holder = player(home(), 3);
    place(holder, HexOddRHelper::toCubePos({4, 3}));
    place(player(guest(), 3), outfieldAt(holder.cell(), 1));
    place(player(guest(), 4), outfieldAt(holder.cell(), 2));
    giveBall(game, holder);
    const PlayerList inReach = analyzer.getPlayersThatCanReachBall(guest());
    ASSERT_GE(inReach.size(), 2U);
    // The strongest is put last in the list, so a strategy that simply took the first player in
    // reach would fail.
    for (PlayerNode* chaser : inReach)
        chaser->entity.get<StatsComponent>().clashPower = chaser == inReach.back() ? 90 : 50;

    for (int i = 0; i < DECISIONS; ++i) {
        const PlayerWithPositionVO attack = decide(guest());
        ASSERT_EQ(attack.playerNode, inReach.back());
        ASSERT_EQ(attack.position, holder.cell());
    }

    // Taking the component off makes the ball loose without moving it, so the target cell stays
    // the same while the rule for choosing the player changes.
    holder.entity.remove<HasBallComponent>();
    // Collects who was picked over all decisions. If two players were drawn evenly, the chance of
    // missing one of them in 40 draws would be 2 x 0.5^40, about 2 in a million million.
    std::set<const PlayerNode*> fetchers;
    for (int i = 0; i < DECISIONS; ++i) {
        const PlayerWithPositionVO fetch = decide(guest());
        ASSERT_EQ(fetch.position, holder.cell()) << "the ball lies where he stood";
        fetchers.insert(fetch.playerNode);
    }
    // Equality works both ways: it fails if a player in reach never fetches, and also if one out
    // of reach does.
    EXPECT_EQ(fetchers, std::set<const PlayerNode*>(inReach.begin(), inReach.end()));
}

TEST_F(Computer, AKeeperWithNobodyAheadInReachKicksLongToTheFreeCellNearestTheGoal) {
    PlayerNode& keeper = players.getKeeperByTeam(guest());
    // All mates go to a cell eight away, which leaves the keeper nobody to pass forward to, as the
    // assertion below confirms.
    for (PlayerNode* mate : players.getPlayersByTeam(guest()))
        if (mate != &keeper)
            place(*mate, outfieldAt(keeper.cell(), 8));
    giveBall(game, keeper);
    ASSERT_TRUE(analyzer.getPlayersToPassForwardTo(keeper).empty());

    const PlayerWithPositionVO kick = decide(guest());
    EXPECT_EQ(kick.playerNode, &keeper);
    EXPECT_EQ(kick.position, analyzer.getNearestShootPositionToGoal(keeper, true)->position);
    EXPECT_FALSE(players.isAtLeastOnePlayerOnPosition(kick.position));
}

// The guest plays towards the low columns: from the keeper in column 8, near stands in column 6
// and far in column 4. The test then changes one thing at a time, first who stands alone and then
// who is stronger, and asks for the pass again after each change.
TEST_F(Computer, AKeeperPassesToTheForemostMateWhoStandsAloneElseToTheStrongest) {
    PlayerNode& keeper = players.getKeeperByTeam(guest());
    place(keeper, HexOddRHelper::toCubePos({8, 3}));
    PlayerNode& near = player(guest(), 3);
    PlayerNode& far = player(guest(), 4);
    place(near, HexOddRHelper::toCubePos({6, 3}));
    place(far, HexOddRHelper::toCubePos({4, 3}));
    for (const int other : {1, 2})
        place(player(guest(), other), outfieldAt(keeper.cell(), 8));
    // Opponents are gathered in a corner so that at the start both mates stand alone.
    for (PlayerNode* opponent : players.getFieldPlayerNodesWithoutBallByTeam(home()))
        place(*opponent, HexOddRHelper::toCubePos({1, 0}));
    giveBall(game, keeper);
    // The list has near first, so the pass to far below cannot come from just taking the first
    // entry.
    ASSERT_EQ(analyzer.getPlayersToPassForwardTo(keeper), (PlayerList{&near, &far}));

    const auto passTarget = [&] {
        const PlayerWithPositionVO pass = decide(guest());
        EXPECT_EQ(pass.playerNode, &keeper);
        return pass.position;
    };
    EXPECT_EQ(passTarget(), far.cell()) << "the nearer to the goal";
    // An opponent on far's own cell means he is no longer alone, which outweighs his better
    // position.
    place(player(home(), 3), far.cell());
    EXPECT_EQ(passTarget(), near.cell()) << "the only one alone";
    // Now neither mate is alone and clash power decides: 90 against 50 picks near, then 95 against
    // 90 picks far.
    place(player(home(), 4), near.cell());
    near.entity.get<StatsComponent>().clashPower = 90;
    far.entity.get<StatsComponent>().clashPower = 50;
    EXPECT_EQ(passTarget(), near.cell()) << "the stronger";
    far.entity.get<StatsComponent>().clashPower = 95;
    EXPECT_EQ(passTarget(), far.cell()) << "the stronger";
}

// Only ahead, in column 4, is in front of the holder in column 6. The other two field players
// stand back in column 8, so they are no targets for a forward pass.
TEST_F(Computer, AHolderWhoCannotScorePassesForwardAndNowAndThenSendsARunnerFirst) {
    PlayerNode& holder = player(guest(), 4);
    PlayerNode& ahead = player(guest(), 3);
    place(holder, HexOddRHelper::toCubePos({6, 3}));
    place(ahead, HexOddRHelper::toCubePos({4, 3}));
    place(player(guest(), 2), HexOddRHelper::toCubePos({8, 1}));
    place(player(guest(), 1), HexOddRHelper::toCubePos({8, 5}));
    giveBall(game, holder);
    // Both premises matter: a player able to score, or a second mate ahead, would open other
    // choices and spoil the count of runs.
    ASSERT_FALSE(analyzer.getPlayerThatCanScore(MIN_GOAL_CHANCE));
    ASSERT_EQ(analyzer.getPlayersToPassForwardTo(holder), PlayerList{&ahead});

    constexpr int TRIES = 500;
    int runs = 0;
    // An action by anybody but the holder counts as a run.
    for (int i = 0; i < TRIES; ++i) {
        const PlayerWithPositionVO action = decide(guest());
        if (action.playerNode == &holder)
            ASSERT_EQ(action.position, ahead.cell()) << "the pass goes to the one ahead";
        else
            ++runs;
    }
    // The expected count is 100, with 40 allowed either way. For 500 draws at one in five the
    // standard deviation is about 9, so chance alone will hardly ever leave the range of 60 to
    // 140.
    EXPECT_NEAR(runs, TRIES * 0.2, TRIES * 0.08) << "one decision in five sends a runner";
}

TEST_F(Computer, AHolderWithNobodyToHelpHimStillPlaysTheBall) {
    PlayerNode& holder = player(guest(), 4);
    // The ball is not given out yet, so the holder is in this list as well and has to be spared.
    for (PlayerNode* mate : players.getFieldPlayerNodesWithoutBallByTeam(guest()))
        if (mate != &holder)
            game.get<Engine>().removeEntity(mate->entity);
    place(holder, HexOddRHelper::toCubePos({5, 3}));
    giveBall(game, holder);
    // The analyzer still asks for somebody to move forward, though no other field player is left.
    // The strategy has to fall back on the holder.
    ASSERT_TRUE(analyzer.shouldPlayerMovedForward(MIN_GOAL_CHANCE, MIN_PLAYERS_AHEAD));

    for (int i = 0; i < DECISIONS; ++i) {
        const PlayerWithPositionVO kick = decide(guest());
        ASSERT_EQ(kick.playerNode, &holder);
        ASSERT_TRUE(
            game.get<ShootRulesModel>().getPossibleShootPositionsComponent(holder).isPointOnList(kick.position));
    }
}

/// What the computer asks for, and when.
struct ComputerTurn : Computer {
    struct Request {
        std::string what;
        double time;
    };
    std::vector<Request> requests;
    // Declared after requests and therefore destroyed before it, which matters because the
    // connected handlers write into that list.
    Subscriptions subscriptions;

    ComputerTurn() {
        // The handlers below copy this recorder, which holds only the fixture's pointer, so they
        // all append to the same list with the game time of the signal.
        const auto record = [this](std::string what) { requests.push_back({std::move(what), now()}); };
        subscriptions += game.get<MovePlayerSignal>().connect([=](const MovePlayerVO&) { record("move"); });
        subscriptions +=
            game.get<AttackMovePlayerSignal>().connect([=](const AttackMovePlayerVO&) { record("attack"); });
        subscriptions += game.get<KickBallSignal>().connect([=](const KickBallVO&) { record("kick"); });
        subscriptions += game.get<EndTurnSignal>().connect([=] { record("end"); });
        giveBall(game, player(guest(), 4));
    }

    double now() { return game.device().time; }

    /// The decision's wait, then the wait that lets the selection be seen.
    static double delayOf(const Request& request) { return request.what == "kick" ? 1.4 : 0.9; }

    void ask() { game.get<AiTurnSignal>().dispatch(); }

    bool anyoneSelected() {
        return std::ranges::any_of(players.getAllPlayers(),
                                   [](const PlayerNode* player) { return player->entity.has<SelectedComponent>(); });
    }
};

// Asks twice before the decision and once more while the selection shows. After 2.45 seconds in
// all, even a kick, due at 1.4, has been sent, so a second request would be in the list.
TEST_F(ComputerTurn, ItThinksSelectsAndThenAsksOnceHoweverOftenItIsAsked) {
    const double start = now();
    ask();
    ask();
    game.step(0.45);
    ask();
    EXPECT_TRUE(anyoneSelected());
    game.step(2);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_NE(requests[0].what, "end");
    EXPECT_NEAR(requests[0].time, start + delayOf(requests[0]), 0.05);
}

TEST_F(ComputerTurn, ItDoesNothingWhenItIsNotToAct) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"the human's turn", [&] { match.setActiveTeam(match.currentMatchVO.homeTeam); }},
        {"a cutscene", [&] { game.get<UserInteractionModel>().setCutscene(true); }},
        {"an action under way", [&] { match.isActionRunning = true; }},
        {"the final whistle", [&] { match.currentMatchVO.matchState = MatchStateEnum::GAME_OVER; }},
    };
    for (const auto& [name, change] : cases) {
        // The board is set up afresh, so the guest is on turn again after the case that gave the
        // turn to the human.
        showBoard();
        giveBall(game, player(guest(), 4));
        change();
        ask();
        // Two seconds outlast the longest delay of 1.4, so an empty list means that nothing was
        // asked, not that it is still to come.
        game.step(2);
        EXPECT_THAT(requests, testing::IsEmpty()) << name;
        EXPECT_FALSE(anyoneSelected()) << name;
    }
}

// Each change comes 0.45 seconds after asking, when a player is already selected. Changes that end
// the computer's right to act must leave no request and no selection, while those that only alter
// the situation must lead to exactly one later request.
TEST_F(ComputerTurn, ADecisionWhoseSituationChangesIsDroppedAndTakenAnew) {
    const std::vector<std::pair<std::string, std::function<void()>>> stopping{
        {"the turn passes", [&] { match.setActiveTeam(match.currentMatchVO.homeTeam); }},
        {"an action starts", [&] { match.isActionRunning = true; }},
    };
    for (const auto& [name, change] : stopping) {
        showBoard();
        giveBall(game, player(guest(), 4));
        ask();
        game.step(0.45);
        change();
        game.step(2);
        EXPECT_THAT(requests, testing::IsEmpty()) << name;
        EXPECT_FALSE(anyoneSelected()) << name;
    }

    const std::vector<std::pair<std::string, std::function<void()>>> renewing{
        {"the ball changes hands", [&] { giveBall(game, player(guest(), 3)); }},
        {"the period changes", [&] { match.currentMatchVO.matchState = MatchStateEnum::REGULAR_SECOND; }},
        {"an action is counted", [&] { match.setActionsMade(1); }},
    };
    for (const auto& [name, change] : renewing) {
        showBoard();
        giveBall(game, player(guest(), 4));
        ask();
        game.step(0.45);
        change();
        // The dropped decision was due 0.9 or 1.4 seconds after asking, so 0.45 or 0.95 after this
        // moment. The bound of 1.3 below rules out both.
        const double changed = now();
        game.step(3);
        ASSERT_EQ(requests.size(), 1U) << name;
        // The old decision would have come at most a second after the change; the new one is thought over afresh.
        EXPECT_GT(requests[0].time, changed + 1.3) << name;
        // The list belongs to the fixture and outlives the new board, so without this the next
        // case would count two requests.
        requests.clear();
    }
}

} // namespace
} // namespace tormalo
