/*
 * Drives the controls as a user would and checks layout, buttons, scrolling, paging, popups,
 * screen changes and picture loading. The Controls fixture sends touches into an 800 by 600 stage
 * and moves time on in frames, first the juggler, then enterFrame. Objects taken off the stage are
 * released after each touch and frame, so a test that needs one longer has to own it. The picture
 * loader is tested apart, with a fake graphics device.
 */
#include "framework/controls/ImageLoader.h"
#include "framework/controls/Indicators.h"
#include "framework/controls/PopupManager.h"
#include "framework/controls/ScreenNavigator.h"
#include "framework/controls/Scroller.h"
#include "framework/display/Painter.h"

#include <gtest/gtest.h>

namespace tormalo {
namespace {

using enum TouchPhase;

constexpr double FRAME = 1.0 / 60;

struct Row : TapArea {
    Row(int /*item*/, int& taps) : TapArea("ROW", Point{200, 50}), counting(triggered.connect([&taps] { ++taps; })) {}
    Subscription counting;
};

class Controls : public testing::Test {
protected:
    void touch(TouchPhase phase, Point position, int id = 0) {
        stage->handleTouch({id, phase, position});
        stage->releaseRetired();
    }

    void tap(Point position) {
        touch(BEGAN, position);
        touch(ENDED, position);
    }

    void step(double seconds) {
        // Rounded since the quotient may fall just under a whole number: 0.1 seconds make 6
        // frames, 1 second makes 60.
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            juggler.advanceTime(FRAME);
            stage->enterFrame.dispatch(FRAME);
            stage->releaseRetired();
        }
    }

    /// The finger stays down.
    void drag(Point from, Point to, int frames) {
        touch(BEGAN, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // Each move is followed by one frame, so the number of frames sets the speed: 180
            // pixels in 8 frames are 1350 a second. The last fraction is 1, which lands on the end
            // point.
            touch(MOVED, from + (to - from) * (static_cast<double>(frame) / frames));
            step(FRAME);
        }
    }

    Button& addButton(Sprite& parent) {
        Button& button = parent.add<Button>("OK", ButtonStyle{.skin = &skin});
        subscriptions += button.triggered.connect([this] { ++taps; });
        return button;
    }

    /// 40 rows of 50 behind a window of 200.
    List& addList() {
        List& list = stage->add<List>(Point{200, 200}, BoxLayout::column(0));
        list.setItems<Row>(std::array<int, 40>{}, taps);
        return list;
    }

    const Texture skin = Texture::covering({}, {100, 40});
    const std::shared_ptr<Stage> stage = std::make_shared<Stage>(Point{800, 600});
    Juggler juggler;
    Subscriptions subscriptions;
    int taps = 0;
};

// The unanchored quad makes the group 400 by 200. Half scale leaves centered 50 by 20, so its x is
// (400 - 50) / 2 + 10 = 185 and its y is 90. cornered ends 5 before the right edge, at x 295, and
// its negative bottom pushes it 20 below the group, to y 180, without making the group larger.
TEST_F(Controls, AnchorsFollowTheScaledBoundsOfAChild) {
    auto& group = stage->add<LayoutGroup>();
    group.add<Quad>(400, 200, BLACK);
    auto& centered = group.place<Quad>({.centerX = 10, .centerY = 0}, 100, 40, BLACK);
    auto& cornered = group.place<Quad>({.right = 5, .bottom = -20}, 100, 40, BLACK);
    centered.setScale(0.5);
    cornered.alignPivot();
    stage->drawFrame();

    EXPECT_EQ(centered.bounds(), (Rect{185, 90, 50, 20}));
    EXPECT_EQ(cornered.bounds(), (Rect{295, 180, 100, 40}));
    EXPECT_EQ(group.localBounds(), (Rect{0, 0, 400, 200}));

    cornered.removeFromParent();
    stage->releaseRetired();
    EXPECT_EQ(stage->hitTest({200, 100}), &centered);
}

// Anchors count in the group's pixels, after scaling: 400 - 10 - 30 leaves 360 for the band, whose
// height of 20 is shown as 40, so its y is 200 - 5 - 40 = 155. A plain Sprite cannot be stretched,
// so placing it with FILLING throws.
TEST_F(Controls, WhatIsAnchoredToBothEdgesIsStretchedBetweenThemAsTheGroupChanges) {
    auto& group = stage->add<LayoutGroup>(400, 200);
    auto& shade = group.place<Quad>(FILLING, 0, 0, BLACK);
    auto& band = group.place<LayoutGroup>({.left = 10, .right = 30, .bottom = 5}, 0, 20);
    band.setScale(2);
    stage->drawFrame();
    EXPECT_EQ(shade.bounds(), (Rect{0, 0, 400, 200}));
    EXPECT_EQ(band.bounds(), (Rect{10, 155, 360, 40}));

    group.size = Point{600, 100};
    stage->drawFrame();
    EXPECT_EQ(shade.bounds(), (Rect{0, 0, 600, 100}));
    EXPECT_EQ(band.bounds(), (Rect{10, 55, 560, 40}));
    EXPECT_THROW(group.place<Sprite>(FILLING), std::logic_error);
}

TEST_F(Controls, ANewStageSizeEndsASlideAndCentresTheOpenPopupsAgain) {
    auto& navigator = stage->add<ScreenNavigator>(600, juggler);
    const std::array screens{std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    navigator.showScreen(screens[0], ScreenTransition::EMPTY);
    navigator.showScreen(screens[1], ScreenTransition::SLIDE_UP);
    PopupManager manager(*stage);
    auto popup = std::make_shared<Button>("CLOSE", ButtonStyle{.skin = &skin});
    subscriptions += popup->triggered.connect([&closed = *popup] { closed.removeFromParent(); });
    manager.addPopup(std::move(popup));
    step(0.1);

    stage->setSize({1000, 300});
    manager.setScale(0.5);
    EXPECT_FALSE(screens[0]->stage());
    EXPECT_EQ(screens[1]->y, 0);
    tap({500, 150});
    EXPECT_TRUE(manager.popups().empty());

    navigator.showScreen(screens[0], ScreenTransition::SLIDE_DOWN);
    EXPECT_EQ(screens[0]->y, -300);
}

// The hidden quad takes no cell. The width is 1 + 50 + 10 + 50 + 1 = 112 and the height 2 + 20 + 4
// + 20 + 2 = 48. second is 10 high in a line of 20, so its y is 2 + 5; third is alone in its line,
// so its x is (112 - 50) / 2 = 31.
TEST_F(Controls, TilesWrapCentreTheLastLineAndSkipWhatIsHidden) {
    auto& box = stage->add<Box>(BoxLayout::tiles(2, {10, 4}, {1, 2}));
    box.add<Quad>(50, 20, BLACK);
    box.add<Quad>(50, 20, BLACK).visible = false;
    auto& second = box.add<Quad>(50, 10, BLACK);
    auto& third = box.add<Quad>(50, 20, BLACK);
    box.layOut();

    EXPECT_EQ(box.localBounds(), (Rect{0, 0, 112, 48}));
    EXPECT_EQ(second.bounds().topLeft(), Point(61, 7));
    EXPECT_EQ(third.bounds().topLeft(), Point(31, 26));
}

TEST_F(Controls, AButtonLetsGoWhileTheFingerIsOffIt) {
    const Button& button = addButton(*stage);
    touch(BEGAN, {50, 20});
    EXPECT_TRUE(button.isPressed());
    touch(MOVED, {150, 20});
    EXPECT_FALSE(button.isPressed());
    touch(MOVED, {60, 20});
    EXPECT_TRUE(button.isPressed());

    touch(BEGAN, {10, 10}, 1);
    touch(ENDED, {10, 10}, 1);
    EXPECT_EQ(taps, 0) << "a second finger counts for nothing";
    touch(ENDED, {60, 20});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(Controls, APressComesToNothingWhenSomethingIntervenes) {
    const std::function<void(Button&)> interventions[] = {
        [](Button& button) { button.x = 300; },
        [](Button& button) { button.visible = false; },
        [](Button& button) { button.isEnabled = false; },
        [&](Button&) { stage->cancelTouches(); },
        [&](Button&) { stage->add<Quad>(800, 600, BLACK); },
        [&](Button& button) {
            // Keeps the button alive across its removal. It is back under the same finger before
            // the release, so the press has to end when the button leaves the stage; the state at
            // the release would not show that anything happened.
            const auto kept = button.shared_from_this();
            button.removeFromParent();
            stage->addChild(kept);
        },
    };
    for (const auto& intervene : interventions) {
        stage->removeChildren();
        Button& button = addButton(*stage);
        touch(BEGAN, {50, 20});
        intervene(button);
        touch(ENDED, {50, 20});
        EXPECT_EQ(taps, 0) << "case " << &intervene - interventions;
        EXPECT_FALSE(button.isPressed());
    }
}

TEST_F(Controls, AListSelectsOnATapAndScrollsOnADrag) {
    List& list = addList();
    std::vector<std::size_t> changes;
    subscriptions += list.selection.changed.connect([&](std::size_t index) { changes.push_back(index); });
    tap({100, 75});
    tap({100, 75});
    EXPECT_EQ(changes, std::vector<std::size_t>{1});

    drag({100, 140}, {100, 110}, 30);
    EXPECT_FALSE(static_cast<Row&>(*list.content.children()[2]).isPressed());
    step(0.3);
    touch(ENDED, {100, 110});
    step(1);
    EXPECT_EQ(taps, 2);
    EXPECT_NEAR(list.position(), 20, 0.1) << "a finger that has come to rest flings nothing";

    // Row 20 has to end up across the middle of the window: with its top at the upper edge, y 100
    // would fall on row 22.
    list.jumpToItem(20);
    tap({100, 100});
    EXPECT_EQ(list.selection.selectedIndex(), 20);
}

TEST_F(Controls, AFlingCoastsAndATouchStopsItWithoutPressing) {
    List& list = addList();
    drag({100, 190}, {100, 10}, 8);
    touch(ENDED, {100, 10});
    step(0.2);
    const double reached = list.position();
    EXPECT_GT(reached, 300);

    tap({100, 100});
    step(1);
    EXPECT_EQ(list.position(), reached);
    EXPECT_EQ(taps, 0);
}

TEST_F(Controls, TheEndsGiveWayAndSpringBack) {
    List& list = addList();
    drag({100, 20}, {100, 130}, 10);
    // 110 pixels of finger movement pull the list 40 past its start, so beyond the end it follows
    // at a reduced rate.
    EXPECT_NEAR(list.position(), -40, 1e-6);
    touch(ENDED, {100, 130});
    step(1);
    EXPECT_EQ(list.position(), 0);

    list.jumpTo(1600);
    drag({100, 190}, {100, 10}, 4);
    touch(ENDED, {100, 10});
    step(2);
    EXPECT_EQ(list.position(), 1800);

    // The list already stands at 1800, the 2000 of its rows less the window of 200. The 3 forward
    // are therefore dropped and not saved up, and the 1 back moves it by 80, to 1720.
    stage->handleWheel({100, 100}, 3);
    stage->handleWheel({100, 100}, -1);
    step(1);
    EXPECT_EQ(list.position(), 1720);
}

TEST_F(Controls, TheScrollBarStaysLongEnoughToSeeAndRunsItsWholeTrack) {
    List& list = addList();
    // The rows draw nothing, so the bar is all that the list draws: its top and bottom, or nothing.
    const auto bar = [&] {
        Painter painter;
        painter.beginFrame({0, 0, 800, 600});
        list.render(painter, {});
        std::vector<float> edges;
        for (const Vertex& vertex : painter.drawList().vertices)
            edges.push_back(vertex.y);
        // Without vertices there is no smallest or largest element to dereference, so a bar that
        // is not drawn is reported as two zeros.
        return edges.empty()
                   ? std::pair{0.0, 0.0}
                   : std::pair<double, double>{*std::ranges::min_element(edges), *std::ranges::max_element(edges)};
    };
    // A tenth of the rows is in view, which would be a speck of the 184 pixels of track.
    for (const auto& [position, top, bottom] :
         {std::tuple{0.0, 8.0, 56.0}, {900.0, 76.0, 124.0}, {1800.0, 144.0, 192.0}}) {
        // The bar is 48 long and its track runs from 8 to 192, which leaves 136 to travel:
        // halfway, at 900 of 1800, its top is 8 + 68 = 76.
        list.jumpTo(position);
        EXPECT_EQ(bar(), std::pair(top, bottom)) << position;
    }
    // Four rows of 50 fill the window exactly, which leaves nothing to scroll and so no bar.
    list.setItems<Row>(std::array<int, 4>{}, taps);
    EXPECT_EQ(bar(), std::pair(0.0, 0.0));
}

TEST_F(Controls, PagesSnapByDistanceOrByFlick) {
    auto& row = stage->add<Scroller>(Point{400, 200}, Axis::HORIZONTAL, BoxLayout::row(0));
    row.pageLength = 400;
    for (int page = 0; page < 4; ++page)
        row.content.add<Quad>(400, 200, BLACK);
    ASSERT_EQ(row.pageCount(), 4);

    // Dragged slowly, 100 of 400 pixels fall back and 250 go on. A flick of 60 in 4 frames turns
    // the page either way, one of 450 still turns a single page, and the last page has none after
    // it.
    const struct {
        int start;
        double way;
        int frames;
        int end;
    } swipes[] = {{1, -100, 60, 1}, {1, -250, 90, 2}, {1, -60, 4, 2}, {1, 60, 4, 0}, {1, -450, 6, 2}, {3, -190, 4, 3}};
    for (const auto& [start, way, frames, end] : swipes) {
        row.jumpToPage(start);
        drag({200, 100}, {200 + way, 100}, frames);
        touch(ENDED, {200 + way, 100});
        EXPECT_EQ(row.page(), end) << way << " in " << frames << " frames";
        step(1);
        EXPECT_EQ(row.position(), end * 400);
    }

    // Three half turns add up to one page back from page 3, where the last case ended; the half
    // left over turns nothing.
    for (int i = 0; i < 3; ++i)
        stage->handleWheel({200, 100}, -0.5);
    EXPECT_EQ(row.page(), 2);
}

TEST_F(Controls, ATapBesideTheLitDotAsksForTheNextPage) {
    const Texture dot = Texture::covering({}, {10, 10});
    auto& indicator = stage->add<PageIndicator>(dot, dot, 0, 0);
    std::vector<int> requests;
    subscriptions += indicator.pageRequested.connect([&](int page) { requests.push_back(page); });
    indicator.show(1, 5);
    // The dots are 10 wide and page 1 is lit from 10 to 20. The tap at 45 lies on the last dot but
    // asks for page 2, the one at 15 hits the lit dot and asks for nothing, and the one at 5 asks
    // for page 0. show() is not called in between, so the requests are counted from page 1.
    for (const double x : {45, 15, 5})
        tap({x, 5});
    EXPECT_EQ(requests, (std::vector{2, 0}));
}

TEST_F(Controls, APopupBlocksWhatLiesBelowUntilItsOwnButtonRemovesIt) {
    addButton(*stage);
    PopupManager manager(*stage);
    manager.setScale(2);
    auto popup = std::make_shared<Button>("CLOSE", ButtonStyle{.skin = &skin});
    const std::weak_ptr<Button> watched = popup;
    // Captures a plain reference: a shared pointer held by the subscription would keep the popup
    // alive, and watched would not expire.
    subscriptions += popup->triggered.connect([&closed = *popup] { closed.removeFromParent(); });
    manager.addPopup(std::move(popup));

    tap({50, 20});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(manager.popups().size(), 1);

    // Doubled and centred, the popup covers x 300 to 500 and y 260 to 340; at its own size it
    // would start at x 350 and this tap would miss it.
    tap({305, 265});
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(manager.popups().empty());
    tap({50, 20});
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, ASlideTakesNoTouchesAndEndsAtOnceOnTheNextRequest) {
    auto& navigator = stage->add<ScreenNavigator>(600, juggler);
    const std::array screens{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    addButton(*screens[0]);
    addButton(*screens[2]);
    navigator.showScreen(screens[0], ScreenTransition::SLIDE_UP);
    EXPECT_EQ(screens[0]->y, 0) << "the first screen has nothing to push";

    navigator.showScreen(screens[1], ScreenTransition::SLIDE_UP);
    tap({50, 20});
    step(0.1);
    EXPECT_LT(screens[0]->y, 0);
    EXPECT_NEAR(screens[1]->y - screens[0]->y, 600, 1e-6);

    // The new request finishes the running slide first, so screen 0 is off the stage at once and
    // screen 1 is the one pushed out.
    navigator.showScreen(screens[2], ScreenTransition::SLIDE_DOWN);
    EXPECT_FALSE(screens[0]->stage());
    EXPECT_EQ(screens[2]->y, -600);
    step(0.6);
    EXPECT_FALSE(screens[1]->stage());
    tap({50, 20});
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, AScreenMayAskForAnotherAsItArrives) {
    auto& navigator = stage->add<ScreenNavigator>(600, juggler);
    const std::array screens{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    subscriptions += stage->objectAdded.connect([&](DisplayObject* added) {
        // Asks for a third screen from inside the call that is still adding the second. The inner
        // request wins, and the outer one must not go on to start its slide or leave the navigator
        // untouchable.
        if (added == screens[1].get())
            navigator.showScreen(screens[2], ScreenTransition::EMPTY);
    });
    navigator.showScreen(screens[0], ScreenTransition::EMPTY);
    navigator.showScreen(screens[1], ScreenTransition::SLIDE_UP);

    ASSERT_EQ(navigator.children().size(), 1);
    EXPECT_EQ(navigator.children().front(), screens[2]);
    EXPECT_TRUE(navigator.touchable);
}

// Counts the decoded pages that are not yet released, so 0 at the end means that each was given
// back.
struct AnyPictureGraphics : Graphics {
    PageId loadPage(const std::string&, double, Shrinking) override { return {}; }
    void sharpen(PageId, double) override {}
    std::optional<Picture> decodePage(std::string_view, int) override { return Picture{PageId{++pages}, {50, 100}}; }
    void releasePage(PageId) override { --pages; }
    bool isLoading() const override { return false; }

    std::uint32_t pages = 0;
};

TEST(ImageLoader, FetchesAPictureOnceAndShowsItOnlyWhereItIsStillWanted) {
    AnyPictureGraphics graphics;
    std::vector<std::function<void(std::optional<std::string>)>> answers;
    auto cache = std::make_unique<TextureCache>(graphics, [&](const auto&, auto answer) { answers.push_back(answer); });
    const auto load = [&](const std::string& address) {
        auto loader = std::make_shared<ImageLoader>(20, 20);
        loader->setSource(*cache, address);
        return loader;
    };
    const auto waiting = load("a");
    const auto changed = load("a");
    load("a");
    changed->setSource(*cache, "b");
    ASSERT_EQ(answers.size(), 2);

    answers[0]("picture");
    answers[1](std::nullopt);
    ASSERT_EQ(waiting->children().size(), 1);
    EXPECT_EQ(waiting->children().front()->bounds().size(), Point(10, 20));
    EXPECT_TRUE(changed->children().empty());
    EXPECT_FALSE(load("a")->children().empty());

    load("b");
    ASSERT_EQ(answers.size(), 3) << "a failed address is tried again";
    // The loader named waiting is still alive, yet its page is given back with the cache. The
    // answer that comes afterwards has to cope with the missing cache and leave no page behind.
    cache.reset();
    answers[2]("too late");
    EXPECT_EQ(graphics.pages, 0);
}

} // namespace
} // namespace tormalo
