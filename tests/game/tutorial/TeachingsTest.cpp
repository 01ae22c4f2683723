/*
 * Checks the tutorial's teachings, first as bare bookkeeping in the model and then on a board with
 * two teams. The board tests arrange players and ball, mark who can be selected and dispatch the
 * signal that lets a teaching start. From there they follow the trainer's texts, the spotlight and
 * the tiles the player may tap, up to the signal that ends the teaching.
 */
#include "TutorialBoard.h"
#include "base/loca/Loca.h"
#include "game/gameplay/indicators/IndicatorSignals.h"

namespace tormalo {
namespace {

using namespace testing;
using namespace TutorialTeachings;

TEST(TutorialModelTest, TenTeachingsEachRunOnceAndOneAtATime) {
    TutorialModel model;
    model.resetTeachings();
    EXPECT_THAT(model.teachings, SizeIs(10));
    EXPECT_EQ(model.getTeaching(KEEPER_HAS_BALL)->preTeachingMessages, 1);
    EXPECT_EQ(model.getTeaching(SAVED_SHOT)->preTeachingMessages, 2);

    // These names exist as constants but are not among the ten, so starting or counting them must
    // change nothing.
    for (const std::string_view unregistered : {MOVE_NEAR_BALL, PLAYER_STATS, MOVES_PER_TURN}) {
        EXPECT_FALSE(model.isTeachingAllowedToStart(unregistered)) << unregistered;
        model.setActiveTeaching(unregistered);
        EXPECT_EQ(model.activeTeaching, nullptr);
        model.countTeachingDone(unregistered);
        EXPECT_FALSE(model.isTeachingDone(unregistered));
    }

    // While a teaching is active nothing may start, neither another one nor the same one again.
    model.setActiveTeaching(GET_BALL);
    EXPECT_FALSE(model.isTeachingAllowedToStart(GET_BALL));
    EXPECT_FALSE(model.isTeachingAllowedToStart(SHOOT_ON_GOAL)) << "another is active";
    model.countTeachingDone(GET_BALL);
    // Counted as done and no longer active are separate things. With the place free, SHOOT_ON_GOAL
    // may start, but GET_BALL has had its one run.
    model.activeTeaching = nullptr;
    EXPECT_TRUE(model.isTeachingDone(GET_BALL));
    EXPECT_FALSE(model.isTeachingAllowedToStart(GET_BALL));
    EXPECT_TRUE(model.isTeachingAllowedToStart(SHOOT_ON_GOAL));

    model.setActiveTeaching(SHOOT_ON_GOAL);
    // A reset clears both the active teaching and the count, so GET_BALL may run again.
    model.resetTeachings();
    EXPECT_EQ(model.activeTeaching, nullptr);
    EXPECT_TRUE(model.isTeachingAllowedToStart(GET_BALL));
}

TEST(TutorialModelTest, PostTextsComeOnlyAfterThePreTexts) {
    TeachingVO teaching{.name = "X", .preTeachingMessages = 1, .postTeachingMessages = 1};
    // One text of each kind: the later one is held back until the earlier one has been shown, and
    // after both nothing is left.
    EXPECT_FALSE(teaching.postTeachingLeft());
    teaching.preTeachingShown();
    EXPECT_FALSE(teaching.preTeachingLeft());
    EXPECT_TRUE(teaching.postTeachingLeft());
    teaching.postTeachingShown();
    EXPECT_FALSE(teaching.postTeachingLeft());
}

struct Teachings : TutorialBoard {
    // The base class has already created both teams when these references are bound. The numbers
    // are formation positions and not indexes into a list.
    PlayerNode& keeper = player(home(), 0);
    PlayerNode& defender = player(home(), 1);
    PlayerNode& attacker = player(home(), 3);
    PlayerNode& otherAttacker = player(home(), 4);

    void showSelectable() {
        // The marks have to be in place before the signal, whose listeners choose a teaching from
        // the state of the board.
        markPlayers();
        game.get<ShowSelectablePlayerSignal>().dispatch();
    }

    // Gives an empty name when nothing is active, so a comparison fails cleanly instead of
    // following a null pointer.
    std::string activeName() const { return tutorial.activeTeaching ? tutorial.activeTeaching->name : ""; }
};

TEST_F(Teachings, ALooseBallIsTaughtFromTheTrainerToTheSpotlitBall) {
    showSelectable();
    ASSERT_EQ(activeName(), GET_BALL);
    EXPECT_TRUE(interaction.isCutscene());
    game.step(0.4);
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_GET_BALL_0")));

    game.press("TAP_SCREEN");
    game.step(0.4);
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_GET_BALL_1")));
    // Nothing is lit while the trainer is still talking.
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 0u);

    game.press("TAP_SCREEN");
    // The second tap sends the trainer away, and the main phase begins with one hint, one light
    // and one tile.
    game.step(0.5);
    EXPECT_FALSE(interaction.isCutscene());
    EXPECT_FALSE(trainerShown());
    EXPECT_EQ(tutorial.activeTeaching->teachingPhase, TeachingPhaseEnum::MAIN);
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_GET_BALL_HIGHLIGHT_0")));
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 1u);
    // Asserted first, because the lines below read the optional and its front element.
    ASSERT_TRUE(interaction.allowedTiles);
    ASSERT_THAT(*interaction.allowedTiles, SizeIs(1));
    PlayerNode* spotlit = players.getPlayerNodeByPosition(interaction.allowedTiles->front());
    ASSERT_NE(spotlit, nullptr);
    EXPECT_EQ(spotlit->team.id, home().id);

    // Once the player is selected, the one allowed tile moves from his cell to the ball's.
    select(*spotlit);
    game.step(0.4);
    const CubePos ball = game.get<BallEntityModel>().getBall()->cell();
    EXPECT_THAT(*interaction.allowedTiles, ElementsAre(ball));
    EXPECT_TRUE(game.shows(Loca::getString("TUTORIAL_GET_BALL_HIGHLIGHT_1")));
    EXPECT_FALSE(game.shows(Loca::getString("TUTORIAL_GET_BALL_HIGHLIGHT_0"))) << "one hint at a time";

    game.get<MovePlayerSignal>().dispatch({ball, spotlit});
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL_SPOTLIGHT), 0u) << "the light goes as the walk begins";
    // The tiles stay restricted during the walk; only getting the ball lifts that.
    EXPECT_TRUE(interaction.allowedTiles);

    // Sent by hand, as the test does not wait for the walk to end.
    game.get<PlayerGotBallSignal>().dispatch();
    EXPECT_EQ(tutorial.activeTeaching, nullptr);
    EXPECT_TRUE(tutorial.isTeachingDone(GET_BALL));
    EXPECT_FALSE(interaction.allowedTiles);
    EXPECT_EQ(onLayer(LayerConstants::TUTORIAL), 0u);
}

TEST_F(Teachings, GetBallLightsTheCandidateFarthestFromTheAttackedGoal) {
    // Both attackers reach the ball; the one further back is the one to send.
    place(attacker, {5, 2});
    // Column 3 lies further back than column 5, so this player is expected to be lit.
    place(otherAttacker, {3, 4});
    showSelectable();
    // The allowed tiles are set only after the trainer's texts are through.
    tapThroughTrainer();
    ASSERT_TRUE(interaction.allowedTiles);
    EXPECT_THAT(*interaction.allowedTiles, ElementsAre(otherAttacker.cell()));
}

TEST_F(Teachings, TheBoardDecidesWhichTeachingStarts) {
    struct Case {
        std::string name;
        // Gets the fixture as an argument, so the table can be written without capturing it.
        std::function<void(Teachings&)> arrange;
        std::string_view expected;
    };
    const std::vector<Case> cases{
        {"the opponent holds the ball within reach",
         [](Teachings& t) {
             t.giveBall(t.player(t.guest(), 3));
             t.place(t.player(t.guest(), 3), {4, 3});
         },
         GET_BALL_WITH_CLASH},
        {"the keeper holds it, though a pass forward is on too", [](Teachings& t) { t.giveBall(t.keeper); },
         KEEPER_HAS_BALL},
        {"a forward with the ball in front of the goal",
         [](Teachings& t) {
             t.place(t.attacker, {7, 3});
             // A team-mate one column further forward does not turn this into a pass; the shot
             // comes first.
             t.place(t.otherAttacker, {8, 1});
             t.giveBall(t.attacker);
         },
         SHOOT_ON_GOAL},
        {"a defender with the ball and nobody ahead",
         [](Teachings& t) {
             // Both forwards go back to column 1, which leaves the defender nobody to pass forward
             // to.
             t.place(t.attacker, {1, 2});
             t.place(t.otherAttacker, {1, 4});
             t.giveBall(t.defender);
         },
         MOVE_FORWARD},
        {"a defender with the ball and forwards ahead", [](Teachings& t) { t.giveBall(t.defender); },
         PASS_BALL_FORWARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the teachings afresh. Otherwise the one left active by the case before would keep
        // the next from starting.
        game.get<ActivateTutorialSignal>().dispatch();
        for (PlayerNode* p : players.getAllPlayers())
            place(*p, HexOddRHelper::fromCubePos(p->initialPosition));
        // Also takes the ball from whoever held it, so each arrangement begins with a loose ball.
        putBall(match.currentMatchVO.footballField->kickoffPoint);
        c.arrange(*this);
        showSelectable();
        EXPECT_EQ(activeName(), c.expected);
        // Removes what the started teaching put on the layer, before the next case begins.
        game.get<ClearLayerSignal>().dispatch(LayerConstants::TUTORIAL);
    }
}

} // namespace
} // namespace tormalo
