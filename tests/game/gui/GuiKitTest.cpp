/*
 * Drives the interface kit the way a player and the game's signals do, and checks what can then be
 * seen, pressed or heard. Views reach the screen either straight through a layer or by a
 * dispatched signal, and the result is read back from the layer's children or from the buttons
 * that can be pressed. The tests share two helpers, for sounds and for popups, and otherwise keep
 * their state to themselves.
 */
#include "game/gui/GuiKit.h"

#include "base/layer/LayerModel.h"
#include "base/ui/PanelSignals.h"
#include "game/gui/blocker/UiBlocker.h"
#include "game/gui/menu/popup/MessagePopups.h"
#include "support/GameTest.h"
#include "support/ScreenCover.h"

namespace tormalo {
namespace {

struct OneButtonView : BaseUiView {
    explicit OneButtonView(bool cached = false) : BaseUiView(cached) {
        fillScreen();
        addButton(makeTextButton("GO", "A label that is rather too long", Skins::GREEN, 30), CENTERED);
    }
};

struct GuiKitTest : GameTest {
    // The exchange empties the recorder, so each call returns just the sounds started since the
    // call before.
    std::vector<std::string> takeSounds() { return std::exchange(game.device().recorder.started, {}); }
    Sprite& layer(LayerConstants name) { return game.get<LayerModel>().getLayer(name); }

    // Time has to pass after the signal, since the callers press a button of the popup right away.
    void showPopup(std::shared_ptr<DisplayObject> view) {
        game.get<ShowPopupSignal>().dispatch({std::move(view)});
        game.step(0.3);
    }
};

TEST_F(GuiKitTest, OnlyACachedViewComesAliveAgainAndNestedViewsClickOnce) {
    // An uncached view answers during its first showing only, which gives 1 press out of 3; a
    // cached one answers in all 3.
    for (const bool cached : {false, true}) {
        const auto view = std::make_shared<OneButtonView>(cached);
        int presses = 0;
        const Subscription counting = view->onButton("GO", [&] { ++presses; });
        // Drops sounds from earlier steps, or they would be counted with the clicks below.
        takeSounds();
        for (int showing = 0; showing < 3; ++showing) {
            // The view sits inside a second view, so a click sound played by both would give two
            // entries for one press.
            layer(LayerConstants::UI).add<BaseUiView>().addChild(view);
            game.press("GO");
            layer(LayerConstants::UI).removeChildren();
        }
        EXPECT_EQ(presses, cached ? 3 : 1);
        EXPECT_EQ(takeSounds(), std::vector<std::string>(cached ? 3 : 1, "button_click"));
    }
}

TEST_F(GuiKitTest, APanelIsClosedByItsName) {
    const auto show = [&] {
        game.get<ShowPanelSignal>().dispatch({"PANEL", std::make_shared<OneButtonView>(), LayerConstants::HUD});
    };
    const auto close = [&](std::string_view name) { game.get<ClosePanelSignal>().dispatch({name}); };
    show();
    close("ANOTHER");
    EXPECT_TRUE(game.canPress("GO"));
    close("PANEL");
    // Closing a panel that is already gone must do no harm.
    close("PANEL");
    EXPECT_FALSE(game.canPress("GO"));

    show();
    // The layer is emptied without a close signal. The close and show that follow must still leave
    // exactly one panel.
    game.get<ClearLayerSignal>().dispatch(LayerConstants::HUD);
    close("PANEL");
    show();
    EXPECT_EQ(layer(LayerConstants::HUD).children().size(), 1);
}

TEST_F(GuiKitTest, AViewAddedAgainKeepsItsPlaceOnItsLayerAndMovesToAnother) {
    const auto first = std::make_shared<Sprite>();
    const auto second = std::make_shared<Sprite>();
    const auto add = [&](LayerConstants name, const std::shared_ptr<Sprite>& view) {
        game.get<AddToLayerSignal>().dispatch({name, view});
    };
    add(LayerConstants::UI, first);
    add(LayerConstants::UI, second);
    // The repeated add must not move the view to the end, which would give second, first.
    add(LayerConstants::UI, first);
    EXPECT_THAT(layer(LayerConstants::UI).children(), testing::ElementsAre(first, second));

    add(LayerConstants::GAME_BLOCK, first);
    EXPECT_THAT(layer(LayerConstants::UI).children(), testing::ElementsAre(second));
    EXPECT_EQ(first->parent(), &layer(LayerConstants::GAME_BLOCK));
}

TEST_F(GuiKitTest, AnAnswerRunsItsActionAndThenClosesThePopup) {
    const auto before = game.popups();
    std::string done;
    const auto note = [&](const std::string& word) {
        // Tells when the action ran: while the popup is still listed the count is above the
        // earlier one and the word is noted, afterwards it is "too late". The word is captured by
        // value because the parameter is gone by the time the button is pressed.
        return [&, word] { done = game.popups().size() > before.size() ? word : "too late"; };
    };
    // The exit button runs neither action, so nothing is noted, yet the popup has to close all the
    // same.
    const std::pair<std::string_view, std::string_view> cases[] = {{"YES", "yes"}, {"NO", "no"}, {"BUTTON_EXIT", ""}};
    for (const auto& [button, expected] : cases) {
        // Without this the "no" of the second case would still stand in the third.
        done.clear();
        showPopup(std::make_shared<YesNoPopupView>(YesNoPopupVO{"Title", "Well?", "Y", "N", note("yes"), note("no")}));
        EXPECT_EQ(game.buttons().size(), 3) << "nothing behind the shade can be reached";
        game.press(button);
        EXPECT_EQ(done, expected);
        EXPECT_EQ(game.popups(), before);
    }

    showPopup(std::make_shared<OkPopupView>(OkPopupVO{"Title", "So it is.", "Fine", note("ok")}));
    game.press("OK");
    EXPECT_EQ(done, "ok");
    EXPECT_EQ(game.popups(), before);
}

TEST_F(GuiKitTest, TheStadiumBehindAScreenFillsEveryShapeAndShowsItsBoardsWhole) {
    struct Backdrop : BaseUiView {
        Backdrop() {
            fillScreen();
            place(makeStadiumBackdrop(0), FILLING);
        }
    };
    // The path down is layer, view, placed backdrop, stadium; a reference cast throws if that
    // nesting changes.
    const auto& backdrop = dynamic_cast<const Sprite&>(*layer(LayerConstants::UI).add<Backdrop>().children().front());
    const auto& stadium = dynamic_cast<const Sprite&>(*backdrop.children().front());
    // The stadium's picture is laid over its stands; the boards around the pitch fill its middle square.
    DisplayObject& picture = *stadium.children().back();
    const Point middle = picture.localBounds().center();
    // The side of the square in the picture's own units, so its corners lie 450 from the middle
    // each way.
    constexpr double BOARDS = 900;
    // Wide, tall and square shapes, as filling a screen crops a different side in each.
    for (const glm::ivec2 screen : {glm::ivec2{960, 640}, glm::ivec2{720, 1280}, glm::ivec2{640, 960},
                                    glm::ivec2{900, 900}, glm::ivec2{3840, 1080}}) {
        game.resize(screen);
        game.game().draw(); // which lays the screen out
        EXPECT_EQ(uncoveredPoint(stadium, screen), std::nullopt) << screen.x << "x" << screen.y;
        const Point first = picture.localToGlobal(middle - BOARDS / 2);
        const Point last = picture.localToGlobal(middle + BOARDS / 2);
        // Lets an edge that should lie exactly on the border miss it by a rounding error.
        constexpr double ROUNDING = 1e-6;
        EXPECT_TRUE(std::min(first.x, first.y) > -ROUNDING && last.x < screen.x + ROUNDING &&
                    last.y < screen.y + ROUNDING)
            << screen.x << "x" << screen.y << ": " << first.x << ", " << first.y << " to " << last.x << ", " << last.y;
    }
}

TEST_F(GuiKitTest, OneHideEndsAnyNumberOfShowsOfTheBlocker) {
    layer(LayerConstants::UI).add<OneButtonView>();
    game.get<ShowUiBlockerSignal>().dispatch();
    // Shows are not counted: after two of them a single hide makes the button reachable again.
    game.get<ShowUiBlockerSignal>().dispatch();
    EXPECT_FALSE(game.canPress("GO"));
    game.get<HideUiBlockerSignal>().dispatch();
    EXPECT_TRUE(game.canPress("GO"));
}

} // namespace
} // namespace tormalo
