/*
 * Feeds scores and match signals to the bar of a penalty shoot-out and reads back its icons,
 * tallies and lights. The fixture begins a match that is already in the shoot-out and puts the bar
 * on the HUD layer. The first test hands scores straight to the bar, while the second goes through
 * the signals that the bar listens to.
 */
#include "base/assets/Assets.h"
#include "base/layer/LayerSignals.h"
#include "framework/display/Images.h"
#include "framework/display/TextField.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gui/match/PenaltyShootOutBarView.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using Bar = PenaltyShootOutBarView;
using Icons = std::vector<std::string_view>;

struct PenaltyShootOutBar : GameTest {
    // The order matters: the state is set before the match begins, and the bar is added after
    // that, so it finds the shoot-out already running. No state change is dispatched here, yet the
    // second test expects the bar to be visible from the start.
    PenaltyShootOutBar() {
        MatchVO match =
            game.get<MatchBuilder>().build(GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT, {1, PlayerControllerEnum::HUMAN},
                                           {2, PlayerControllerEnum::HUMAN});
        match.matchState = MatchStateEnum::PENALTY_SHOOT_OUT;
        game.get<MatchModel>().beginMatch(match);
        game.get<AddToLayerSignal>().dispatch({LayerConstants::HUD, bar});
    }

    /// The children in the order of building: the strips, the tallies, the ball rows, then the logos.
    template <class T>
    T& child(std::size_t index) const {
        // The cast is to a reference, so an index that meets another type throws instead of
        // reading a wrong child.
        return dynamic_cast<T&>(*bar->children()[index]);
    }

    // Turns each ball back into the name of its icon by comparing texture addresses. A ball with
    // some other texture adds no name, and the shorter list then fails the comparison.
    Icons icons(bool home) const {
        Icons names;
        for (const auto& ball : child<Sprite>(home ? 4 : 5).children())
            for (const std::string_view name :
                 {Bar::ICON_PENALTY_BALL, Bar::ICON_PENALTY_BALL_MISS, Bar::ICON_PENALTY_BALL_EMPTY})
                if (&dynamic_cast<Image&>(*ball).texture() == &Assets::texture(name))
                    names.push_back(name);
        return names;
    }

    std::string tally(bool home) const { return child<TextField>(home ? 2 : 3).text(); }

    // Made by its initializer before the constructor's body runs, so it is ready to be added to
    // the layer there.
    std::shared_ptr<Bar> bar = std::make_shared<Bar>();
};

constexpr std::string_view GOAL = Bar::ICON_PENALTY_BALL;
constexpr std::string_view MISS = Bar::ICON_PENALTY_BALL_MISS;
constexpr std::string_view NONE = Bar::ICON_PENALTY_BALL_EMPTY;

TEST_F(PenaltyShootOutBar, ShowsTheKicksOfTheFirstFiveAndThenOfThePairUnderWay) {
    // Home scores and misses, the guest misses, so the tallies are 1 and 0 and the remaining slots
    // stay empty.
    PenaltyScoreVO score;
    score.addHomeResult(true);
    score.addGuestResult(false);
    score.addHomeResult(false);
    bar->setScore(score);
    EXPECT_EQ(icons(true), (Icons{GOAL, MISS, NONE, NONE, NONE}));
    EXPECT_EQ(icons(false), (Icons{MISS, NONE, NONE, NONE, NONE}));
    EXPECT_EQ(tally(true), "1");
    EXPECT_EQ(tally(false), "0");

    // Brings both sides to five kicks: home has 2 + 3 with 4 goals, the guest 1 + 4 with 4 goals.
    for (int kick = 0; kick < 3; ++kick)
        score.addHomeResult(true);
    for (int kick = 0; kick < 4; ++kick)
        score.addGuestResult(true);
    bar->setScore(score);
    EXPECT_EQ(icons(true), (Icons{GOAL, MISS, GOAL, GOAL, GOAL}));
    EXPECT_EQ(icons(false), (Icons{MISS, GOAL, GOAL, GOAL, GOAL}));

    // The next pair of sudden death begins with empty slots, and then shows its kicks.
    score.configureResultListIndex();
    // The flag is not taken back below, yet the next kick has to show.
    score.setForceHideBalls(true);
    bar->setScore(score);
    EXPECT_EQ(icons(true), Icons{NONE});
    EXPECT_EQ(icons(false), Icons{NONE});
    score.addHomeResult(false);
    bar->setScore(score);
    EXPECT_EQ(icons(true), Icons{MISS});
    // The tally still counts the whole shoot-out and not just this pair; the miss leaves it at 4.
    EXPECT_EQ(tally(true), "4");
}

TEST_F(PenaltyShootOutBar, IsShownDuringTheShootOutAndLightsTheKickingSide) {
    EXPECT_TRUE(bar->visible) << "a match of penalties only begins with them";
    game.get<MatchStateChangedSignal>().dispatch(MatchStateEnum::GAME_OVER);
    EXPECT_FALSE(bar->visible);
    game.get<MatchStateChangedSignal>().dispatch(MatchStateEnum::PENALTY_SHOOT_OUT);
    EXPECT_TRUE(bar->visible);

    const MatchVO& match = game.get<MatchModel>().currentMatchVO;
    auto& activeTeamChanged = game.get<ActiveTeamPenaltyShootOutChangedSignal>();
    activeTeamChanged.dispatch({match.guestTeam.id});
    EXPECT_EQ(child<Image>(0).glow, 0);
    EXPECT_GT(child<Image>(1).glow, 0);
    activeTeamChanged.dispatch({match.homeTeam.id});
    EXPECT_GT(child<Image>(0).glow, 0);
    EXPECT_EQ(child<Image>(1).glow, 0);
    // No team has the id -1, so neither side may stay lit.
    activeTeamChanged.dispatch({-1});
    EXPECT_EQ(child<Image>(0).glow + child<Image>(1).glow, 0);

    game.get<PenaltyScoreChangedSignal>().dispatch(PenaltyScoreVO{});
    // The round brackets make five copies of the name.
    EXPECT_EQ(icons(true), (Icons(5, NONE)));
    EXPECT_EQ(tally(false), "0");
}

} // namespace
} // namespace tormalo
