/*
 * Builds small scenes on a 400 by 300 stage and checks hit testing, touch delivery, arrival and
 * removal, batching, movie clip timing and nine-slice images. The touch tests write a name and a
 * phase letter per event into heard and compare the whole string, so a missing event shows as well
 * as a wrong order. The drawing tests read the batches and vertices that drawFrame() returns.
 */
#include "framework/display/Images.h"
#include "framework/display/Stage.h"

#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;

struct Display : testing::Test {
    Stage stage{{400, 300}};
    Subscriptions subscriptions;
    std::string heard;

    // The letters are picked by the phase's numeric value, so they must follow the order of the
    // enum. name is copied because the events come after this call has returned.
    void listenTo(DisplayObject& object, const std::string& name) {
        subscriptions += object.touched.connect(
            [this, name](const Touch& touch) { heard += name + "bmec"[static_cast<int>(touch.phase)] + " "; });
    }

    std::vector<std::size_t> quadsPerBatch() {
        std::vector<std::size_t> counts;
        for (const DrawBatch& batch : stage.drawFrame().batches)
            counts.push_back(batch.quadCount);
        return counts;
    }
};

// Turned by a quarter and doubled, the 20 by 10 quad covers x 90 to 110 and y 80 to 120, so (100,
// 118) hits it and (118, 100) does not. The clip rectangle, doubled too, ends at y 110.
TEST_F(Display, HitsTheTopmostObjectThatIsShownTouchableAndUnclipped) {
    auto& below = stage.add<Quad>(400, 300, BLACK);
    auto& group = stage.add<Sprite>();
    auto& above = group.add<Quad>(20, 10, WHITE);
    above.alignPivot();
    above.rotation = std::acos(0);
    group.setPosition(100, 100);
    group.setScale(2);

    EXPECT_EQ(stage.hitTest({100, 118}), &above);
    EXPECT_EQ(stage.hitTest({118, 100}), &below);
    group.clipRect = Rect{-5, -5, 10, 10};
    EXPECT_EQ(stage.hitTest({100, 118}), &below);
    EXPECT_EQ(stage.hitTest({100, 100}), &above);
    // The + turns each lambda into a function pointer, which gives the list one type. Scale 0 has
    // to come last, since the loop restores just the two flags.
    for (const auto hide : {+[](Sprite& s) { s.visible = false; }, +[](Sprite& s) { s.touchable = false; },
                            +[](Sprite& s) { s.setScale(0); }}) {
        group.visible = group.touchable = true;
        hide(group);
        EXPECT_EQ(stage.hitTest({100, 100}), &below);
    }
}

TEST_F(Display, ATouchStaysWithItsTargetAndBubblesUntilAParentCapturesIt) {
    auto& list = stage.add<Sprite>();
    auto& button = list.add<Quad>(10, 10, WHITE);
    listenTo(button, "B");
    listenTo(list, "L");

    stage.handleTouch({0, TouchPhase::BEGAN, {5, 5}});
    stage.handleTouch({0, TouchPhase::MOVED, {90, 5}});
    // Capturing cancels the touch for the button, and that event does not bubble. From here on the
    // list is the target, so "B" does not hear the end.
    stage.captureTouch(0, list);
    stage.handleTouch({0, TouchPhase::ENDED, {90, 5}});
    EXPECT_EQ(heard, "Bb Lb Bm Lm Bc Le ");
}

TEST_F(Display, ATouchWhoseTargetLeftTheStageIsCancelled) {
    auto& popup = stage.add<Sprite>();
    listenTo(popup.add<Quad>(10, 10, WHITE), "B");
    stage.handleTouch({0, TouchPhase::BEGAN, {5, 5}});
    popup.removeFromParent();
    stage.releaseRetired();
    stage.handleTouch({0, TouchPhase::ENDED, {5, 5}});
    EXPECT_EQ(heard, "Bb Bc ");
}

// The parent is announced before its child and leaves at once, so the child is reported neither as
// added nor as removed.
TEST_F(Display, AnObjectThatLeavesWhileArrivingTakesNoChildOntoTheStage) {
    auto parent = std::make_shared<Sprite>();
    auto& child = parent->add<Sprite>();
    subscriptions += stage.objectAdded.connect([&](DisplayObject* object) {
        heard += object == &child ? "+child " : "+parent ";
        object->removeFromParent();
    });
    subscriptions +=
        stage.objectRemoved.connect([&](DisplayObject* object) { heard += object == &child ? "-child " : "-parent "; });
    stage.addChild(parent);
    EXPECT_EQ(heard, "+parent -parent ");
    EXPECT_EQ(child.stage(), nullptr);
}

TEST_F(Display, BatchesEndOnlyAtAnotherPageOrAClip) {
    std::vector<Texture> pages;
    for (std::uint32_t page = 1; page <= 2; ++page)
        pages.push_back(Texture::covering(PageId{page}, {10, 10}));
    for (const int page : {0, 0, 1, 1, 1, 0})
        stage.add<Image>(pages[page]);
    // Starts at the right edge of the stage and is not drawn; otherwise the third batch would hold
    // 2 quads.
    stage.add<Image>(pages[0]).x = 400;
    auto& clipped = stage.add<Sprite>();
    clipped.clipRect = Rect{0, 0, 5, 5};
    clipped.add<Image>(pages[0]);
    EXPECT_THAT(quadsPerBatch(), ElementsAre(2, 3, 1, 1));
}

TEST(MovieClip, HeldToBeatsChangesOnlyOnABeatAndKeepsItsPace) {
    constexpr std::uint32_t FRAMES = 7;
    std::vector<Texture> frames;
    std::vector<const Texture*> shown;
    // shown points into frames, so frames must not reallocate while it grows.
    frames.reserve(FRAMES);
    shown.reserve(FRAMES);
    for (std::uint32_t frame = 0; frame < FRAMES; ++frame)
        shown.push_back(&frames.emplace_back(Texture::covering(PageId{frame}, {10, 10})));
    constexpr double FRAME_SECONDS = 1.0 / 60;
    constexpr double BEAT_SECONDS = 8 * FRAME_SECONDS;
    Juggler clock;
    clock.advanceTime(0.05); // a clip may begin between two beats
    MovieClip clip(shown, 7);
    clip.holdToBeats(clock, BEAT_SECONDS);
    clock.add(clip);
    const Texture* last = &clip.texture();
    int changes = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        const double beat = clock.beatsOf(BEAT_SECONDS);
        clock.advanceTime(FRAME_SECONDS);
        if (&clip.texture() == std::exchange(last, &clip.texture()))
            continue;
        ++changes;
        EXPECT_NE(clock.beatsOf(BEAT_SECONDS), beat) << "a change between two beats, on frame " << frame;
    }
    // Seven frames a second for six seconds, on seven and a half beats a second: a beat in fifteen shows no new one.
    EXPECT_GE(changes, 7 * 6 - 2);
}

// Two pixels are trimmed from either side of the 30 wide picture. The corners stay unstretched, 2
// to 10 and 90 to 98, while the middle grows from 10 pixels to 80. The grid spans the full height,
// so there is one row of three quads.
TEST_F(Display, ANineSliceKeepsItsCornersAlsoWhenThePictureIsTrimmed) {
    const Texture texture{.region = {2, 0, 26, 30}, .width = 30, .height = 30};
    auto& image = stage.add<Image>(texture);
    image.scale9Grid = Rect{10, 0, 10, 30};
    image.size = Point{100, 30};

    std::vector<float> edges;
    const auto& vertices = stage.drawFrame().vertices;
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        edges.insert(edges.end(), {vertices[i].x, vertices[i + 1].x});
    EXPECT_THAT(edges, ElementsAre(2, 10, 10, 90, 90, 98));
}

} // namespace
} // namespace tormalo
