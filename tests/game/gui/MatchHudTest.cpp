/*
 * Puts the bars of the match screen on the HUD layer and reads their children back to see what
 * they show. Many checks reach a child by its index, so they depend on the order in which a bar
 * builds its parts. Changes that take time are checked twice, at once and after a step of the game
 * clock.
 */
#include "base/assets/Assets.h"
#include "base/layer/LayerModel.h"
#include "framework/display/Images.h"
#include "game/gui/constants/GuiConstants.h"
#include "game/gui/match/MatchHudBars.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

struct MatchHud : GameTest {
    template <class View>
    View& show() {
        // The layer holds the view, and the test gets only a reference, which is good while the
        // view stays on the layer.
        return game.get<LayerModel>().getLayer(LayerConstants::HUD).add<View>();
    }
};

/// The filled dots of the row by their place in the bar, with their alpha.
std::map<double, double> filledDots(MatchTopBarView& bar) {
    const auto& dots = static_cast<Sprite&>(*bar.children()[1]);
    std::map<double, double> filled;
    // The filled dots are the odd children, hence the start at 1 and the step of 2.
    for (std::size_t i = 1; i < dots.children().size(); i += 2) {
        DisplayObject& dot = *dots.children()[i];
        // The scale belongs in the sum so that a row that is scaled or mirrored still gives places
        // in the bar. Alpha times scale is 1 only for a dot that is both opaque and full size, or
        // an equal trade of the two.
        filled[dots.x + dots.scaleX * dot.x] = dot.alpha * dot.scaleX;
    }
    return filled;
}

TEST_F(MatchHud, OnlyTheDotOfTheActionJustMadeGoesOutSlowlyByTheActiveSide) {
    using enum OriginEnum;
    struct Case {
        OriginEnum origin;
        int actions;
        std::map<double, double> now;
        std::map<double, double> later;
    };
    // Home loses its dots from 100 upwards, the guest from 381 downwards. With HOME and 3 actions,
    // the dots at 119 and 100 are dark at once, while 138 still reads 1 and reaches 0 later.
    for (const auto& [origin, actions, now, later] : {
             Case{HOME, 0, {{138, 1}, {119, 1}, {100, 1}}, {{138, 1}, {119, 1}, {100, 1}}},
             Case{HOME, 1, {{138, 1}, {119, 1}, {100, 1}}, {{138, 1}, {119, 1}, {100, 0}}},
             Case{HOME, 3, {{138, 1}, {119, 0}, {100, 0}}, {{138, 0}, {119, 0}, {100, 0}}},
             Case{GUEST, 1, {{343, 1}, {362, 1}, {381, 1}}, {{343, 1}, {362, 1}, {381, 0}}},
             Case{GUEST, 2, {{343, 1}, {362, 1}, {381, 0}}, {{343, 1}, {362, 0}, {381, 0}}},
         }) {
        auto& bar = show<MatchTopBarView>();
        bar.setActionsInTurn(3, actions, origin);
        EXPECT_EQ(filledDots(bar), now) << nameOf(origin) << " " << actions;
        game.step(1.1);
        EXPECT_EQ(filledDots(bar), later) << nameOf(origin) << " " << actions;
        // The next case starts with a new bar, so no dots are carried over.
        bar.removeFromParent();
    }
}

TEST_F(MatchHud, TheScoreReadsHomeFirstAndOnlyLogosGlow) {
    auto& bar = show<MatchTopBarView>();
    // Comes before any icons are set, so the bar must cope with a highlight that has no logo to
    // light.
    bar.highlightTeam(true, true);
    bar.setScore(10, 2);
    EXPECT_TRUE(game.shows("10:2"));
    bar.setTeamIcons("no such logo", "ger");
    bar.highlightTeam(false, true);
    const auto& logos = static_cast<Sprite&>(*bar.children().back()).children();
    EXPECT_EQ(logos[0]->glow, 0);
    EXPECT_GT(logos[1]->glow, 0);
    // A name without a picture falls back to the unknown logo. Comparing addresses works because
    // both sides refer to the same stored texture.
    EXPECT_EQ(&static_cast<Image&>(*logos[0]).texture(), &Assets::texture("icon_logo_unknown"));
}

TEST_F(MatchHud, TheTopBarMakesWayForTheTutorialsPanelOnly) {
    auto& bar = show<MatchTopBarView>();
    const auto showPanel = [&](std::string_view name) {
        game.get<ShowPanelSignal>().dispatch({name, std::make_shared<BaseUiView>(), LayerConstants::TUTORIAL});
    };
    showPanel("ANOTHER_PANEL");
    EXPECT_TRUE(bar.visible);
    // Shown, closed and shown again, to see that the bar gives way a second time too.
    showPanel(PanelNames::TUTORIAL_PANEL);
    game.get<ClosePanelSignal>().dispatch({PanelNames::TUTORIAL_PANEL});
    showPanel(PanelNames::TUTORIAL_PANEL);
    EXPECT_FALSE(bar.visible);
    bar.visible = false;
    game.get<ClosePanelSignal>().dispatch({PanelNames::TUTORIAL_PANEL});
    EXPECT_TRUE(bar.visible);
}

TEST_F(MatchHud, AKeeperShowsHisOwnRowFurtherRightAndEveryStatShowsAtLeastOneBar) {
    auto& bar = show<MatchBottomBarPlayerDetailView>();
    const auto filledBars = [&](int points) {
        const std::shared_ptr<Sprite> bars = bar.getBars(points);
        // There are five images whatever the points; only their textures tell filled from empty.
        EXPECT_EQ(bars->children().size(), 5);
        return std::ranges::count_if(bars->children(), [](const auto& image) {
            return &static_cast<Image&>(*image).texture() == &Assets::texture("icon_stats_1");
        });
    };
    EXPECT_EQ(filledBars(1), 1);
    EXPECT_EQ(filledBars(5), 5);

    // The background, then the field player's row and the keeper's.
    const auto row = [&](std::size_t index) -> Sprite& { return static_cast<Sprite&>(*bar.children()[index]); };
    bar.setPlayerStats(1, 2, 3);
    // The call made last decides the row: the keeper's stats hide the field player's, which were
    // set just before.
    bar.setKeeperStats(4, 5);
    EXPECT_FALSE(row(1).visible);
    ASSERT_TRUE(row(2).visible);
    const Sprite& keeperStats = static_cast<Sprite&>(*row(2).children().front());
    EXPECT_EQ(keeperStats.children().front()->x, 138 + bar.delta);
    bar.setName("Ann ");
    EXPECT_TRUE(game.shows("Ann "));
}

} // namespace
} // namespace tormalo
