#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/PageCoverage.h"
#include "platform/desktop/PageLoader.h"
#include "platform/desktop/PictureFiles.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREEN{0, 255, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rect SCREEN{0, 0, 64, 32};

MATCHER_P(IsAbout, color, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - (color >> shift & 0xFF)) <= 3;
    });
}

class Renderer : public testing::Test {
protected:
    Renderer() { std::filesystem::create_directories(folder); }
    ~Renderer() override { std::filesystem::remove_all(folder); }

    std::string pictureFile(int side, const std::function<Rgba(int, int)>& texelAt) {
        Bitmap bitmap({side, side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                std::ranges::copy(texelAt(x, y), &bitmap.row(y)[Bitmap::CHANNELS * x]);
        std::string file = fmt::format("{}/{}.png", folder, ++files);
        writePng(bitmap, file);
        return file;
    }

    PageId plainPage(Rgba color) {
        return graphics.loadPage(pictureFile(3, [&](int, int) { return color; }), 1, Shrinking::MUCH);
    }

    void beginBatch(PageId page, DrawBatch batch = {}) {
        batch.page = page;
        list.batches.push_back(batch);
    }

    void addQuad(const Rect& area, Rgba color = WHITE, bool silhouette = false) {
        for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const glm::vec2 position = area.topLeft() + area.size() * Point(uv);
            list.vertices.push_back({position.x, position.y, uv.x, uv.y, color, silhouette, {}});
        }
        ++list.batches.back().quadCount;
    }

    const std::string folder = fmt::format("{}tormalo-renderer-{}", testing::TempDir(), getpid());
    int files = 0;
    OffscreenRenderer renderer{SCREEN.size()};
    Graphics& graphics = renderer.graphics();
    DrawList list;
};

TEST_F(Renderer, DrawsEachQuadFromItsOwnPageTheRightWayUp) {
    const std::string corner = pictureFile(16, [](int x, int y) { return x < 8 && y < 8 ? RED : GREEN; });
    const std::array pages{graphics.loadPage(corner, 1, Shrinking::MUCH), plainPage(BLUE), PageId{}, plainPage(GREEN)};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        beginBatch(pages[page]);
        addQuad({16.0 * static_cast<double>(page), 0, 16, 16});
    }
    renderer.render(list);

    EXPECT_EQ(renderer.pixelAt(7, 7), 0xFF0000);
    EXPECT_EQ(renderer.pixelAt(8, 7), 0x00FF00);
    EXPECT_EQ(renderer.pixelAt(7, 8), 0x00FF00);
    EXPECT_EQ(renderer.pixelAt(24, 8), 0x0000FF);
    EXPECT_EQ(renderer.pixelAt(40, 8), 0xFFFFFF);
    EXPECT_EQ(renderer.pixelAt(56, 15), 0x00FF00);
    EXPECT_EQ(renderer.pixelAt(56, 16), 0x000000);
}

TEST_F(Renderer, BlendsTintsAndClips) {
    const PageId halfRed = plainPage({255, 0, 0, 128});
    beginBatch(PageId{});
    addQuad(SCREEN, BLUE);
    beginBatch(PageId{}, {.clip = Rect{50, 2, 4, 6}});
    addQuad(SCREEN, GREEN);
    beginBatch(halfRed);
    addQuad({0, 0, 8, 8});
    addQuad({8, 0, 8, 8}, {128, 128, 128, 128});
    addQuad({16, 0, 8, 8}, GREEN, true);
    beginBatch(halfRed, {.opaque = true});
    addQuad({24, 0, 8, 8});
    renderer.render(list);

    EXPECT_THAT(renderer.pixelAt(4, 4), IsAbout(0x80007F));
    EXPECT_THAT(renderer.pixelAt(12, 4), IsAbout(0x4000BF));
    EXPECT_THAT(renderer.pixelAt(20, 4), IsAbout(0x00807F));
    EXPECT_THAT(renderer.pixelAt(28, 4), IsAbout(0x800000));
    for (int y = 0; y < 10; ++y)
        for (int x = 48; x < 56; ++x)
            EXPECT_EQ(renderer.pixelAt(x, y), list.batches[1].clip->contains({x, y}) ? 0x00FF00 : 0x0000FF);
}

TEST_F(Renderer, ShrinksFineDetailEvenlyAndWithoutTheColourOfClearTexels) {
    const std::string stripes = pictureFile(201, [](int x, int) { return x % 2 ? GREEN : Rgba{255, 0, 0, 0}; });
    beginBatch(graphics.loadPage(stripes, 1, Shrinking::MUCH));
    addQuad({0, 0, 23, 23});
    beginBatch(graphics.loadPage(stripes, 0.2, Shrinking::MUCH));
    addQuad({32, 0, 23, 23});
    renderer.render(list);

    for (int x = 2; x < 21; ++x) {
        EXPECT_THAT(renderer.pixelAt(x, 10), IsAbout(0x008000));
        EXPECT_THAT(renderer.pixelAt(32 + x, 10), IsAbout(0x008000));
    }
}

TEST_F(Renderer, DrawsAPageWithoutSmallerCopiesAlikeDownToHalfItsSize) {
    const std::string picture = pictureFile(40, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 53 % 256), 255, 255};
    });
    const PageId alone = graphics.loadPage(picture, 1, Shrinking::LITTLE);
    const PageId withCopies = graphics.loadPage(picture, 1, Shrinking::MUCH);
    for (const double side : {40.0, 30.0, 23.0}) {
        list = {};
        beginBatch(alone);
        addQuad({0, 0, side, side});
        beginBatch(withCopies);
        addQuad({32, 0, side, side});
        renderer.render(list);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_EQ(renderer.pixelAt(x, y), renderer.pixelAt(32 + x, y)) << side << " at " << x << "," << y;
    }
}

TEST_F(Renderer, DrawsNothingFromPagesThatAreBrokenOrReleased) {
    ProblemCollector problems;
    std::ofstream(folder + "/broken.jpg") << "\xFF\xD8 and no more";
    const PageId released = plainPage(RED);
    renderer.render(list);
    graphics.releasePage(released);

    beginBatch(PageId{});
    addQuad(SCREEN, BLUE);
    for (const PageId page : {released, graphics.loadPage(folder + "/absent.png", 1, Shrinking::MUCH),
                              graphics.loadPage(folder + "/broken.jpg", 1, Shrinking::MUCH)}) {
        beginBatch(page, {.opaque = true});
        addQuad(SCREEN);
    }
    EXPECT_FALSE(graphics.isLoading());
    renderer.render(list);

    EXPECT_EQ(renderer.pixelAt(10, 10), 0x0000FF);
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("absent.png"), HasSubstr("broken.jpg")));
}

TEST_F(Renderer, TakesOnlyWholePicturesOfAModestSizeFromOutside) {
    const std::string png = readFile(pictureFile(20, [](int, int) { return RED; }));
    EXPECT_FALSE(graphics.decodePage(png, 19));
    EXPECT_FALSE(graphics.decodePage(png.substr(0, png.size() - 30), 20));
    EXPECT_FALSE(graphics.decodePage("<html>Not found</html>", 20));
    EXPECT_FALSE(graphics.decodePage("", 20));

    const auto picture = graphics.decodePage(png, 20);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, glm::ivec2(20, 20));
    beginBatch(picture->page);
    addQuad(SCREEN);
    renderer.render(list);
    EXPECT_EQ(renderer.pixelAt(10, 10), 0xFF0000);
}

/// A backdrop under a vignette, two figures, a shadow under one and a banner over both, a card with a figure on it and
/// something hidden under it, and a clipped line of text; drawn on a surface that keeps its frame, and on one that
/// needs it copied from a texture.
class DrawingChanges : public Renderer, public testing::WithParamInterface<bool> {
protected:
    struct Scene {
        double bob = 0;
        bool headFirst = false;
        bool withBall = false;
        int crowd = 0;
        Rgba body = RED;
        Rect clip{250, 10, 30, 10};
        double cardBob = 0;
        Rgba underCard = BLUE;
    };

    static constexpr glm::ivec2 SIZE{320, 180};
    static constexpr Rect FIGURE{40, 50, 24, 50};
    static constexpr Rect CARD{110, 10, 80, 60};

    const DrawList& frameOf(const Scene& scene) {
        list = {};
        beginBatch(backdrop, {.opaque = true});
        addQuad({0, 0, SIZE.x, SIZE.y});
        beginBatch(vignette);
        addQuad({0, 0, SIZE.x, SIZE.y});
        beginBatch(PageId{});
        addQuad({140, 30, 10, 10}, scene.underCard);
        beginBatch(card);
        addQuad(CARD);
        beginBatch(PageId{});
        addQuad({140, 36 + scene.cardBob, 8, 8});
        beginBatch(halfRed);
        addQuad({36, 96, 32, 8});
        beginBatch(PageId{});
        const Rect head{44, 50 + scene.bob, 16, 16};
        const Rect body{40, 60 + scene.bob, 24, 40};
        for (const bool isHead : {scene.headFirst, !scene.headFirst})
            addQuad(isHead ? head : body, isHead ? GREEN : scene.body);
        if (scene.withBall)
            addQuad({70, 90, 10, 10}, WHITE);
        for (int fan = 0; fan < scene.crowd; ++fan)
            addQuad({100.0 + 2 * fan, 110, 3, 3}, GREEN);
        addQuad({200, 60, 24, 40}, BLUE);
        beginBatch(halfRed);
        addQuad({0, 80, SIZE.x, 10});
        beginBatch(PageId{}, {.clip = scene.clip});
        addQuad({240, 5, 60, 20}, GREEN);
        return list;
    }

    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < SIZE.y; ++y)
            for (int x = 0; x < SIZE.x; ++x)
                all.push_back(drawer.pixelAt(x, y));
        return all;
    }

    OffscreenRenderer drawer{SIZE, GetParam()};
    PageId backdrop = drawer.graphics().loadPage(pictureFile(16, [](int x, int y) { return (x + y) % 3 ? RED : BLUE; }),
                                                 1, Shrinking::MUCH);
    /// Clear but for a rim, as the screen's darkened edges are; and the card the other way round, with a solid face.
    static bool isRim(int x, int y) { return std::min({x, y, 31 - x, 31 - y}) < PageCoverage::BLOCK; }
    PageId vignette = drawer.graphics().loadPage(pictureFile(32,
                                                             [](int x, int y) {
                                                                 return isRim(x, y) ? Rgba{0, 0, 64, 64} : Rgba{};
                                                             }),
                                                 1, Shrinking::LITTLE);
    PageId card = drawer.graphics().loadPage(pictureFile(32,
                                                         [](int x, int y) {
                                                             const auto blue = static_cast<std::uint8_t>(8 * x);
                                                             return isRim(x, y) ? Rgba{} : Rgba{255, 255, blue, 255};
                                                         }),
                                             1, Shrinking::LITTLE);
    PageId halfRed = drawer.graphics().loadPage(pictureFile(3,
                                                            [](int, int) {
                                                                return Rgba{128, 0, 0, 128};
                                                            }),
                                                1, Shrinking::MUCH);
};

TEST_P(DrawingChanges, ShowWhatAWholeFrameWould) {
    const std::vector<std::pair<std::string, Scene>> changes{
        {"a figure bobs", {.bob = 1.5}},
        {"two quads that overlap swap", {.headFirst = true}},
        {"a quad comes in the middle", {.withBall = true}},
        {"more quads come than are looked ahead for, and a clip moves after them",
         {.crowd = 40, .clip = {244, 12, 30, 10}}},
        {"a colour changes", {.body = GREEN}},
        {"a clip moves", {.clip = {244, 12, 30, 10}}},
        {"a figure on a card bobs", {.cardBob = 1.5}},
        {"what lies under a card's solid face changes", {.underCard = GREEN}},
    };
    for (const auto& [change, scene] : changes) {
        for (const bool isComing : {true, false}) {
            drawer.render(frameOf(isComing ? Scene{} : scene));
            drawer.render(frameOf(isComing ? scene : Scene{}));
            ASSERT_FALSE(drawer.redrawn().empty()) << change;
            const std::vector<std::uint32_t> drawnAgain = pixels();
            drawer.redrawAll();
            drawer.render(list);
            EXPECT_EQ(drawnAgain, pixels()) << change << (isComing ? "" : ", and back");
        }
    }
}

TEST_P(DrawingChanges, ABobbingFigureIsDrawnAgainAloneAndAllIsDrawnAfterAResizeOrExposure) {
    drawer.render(frameOf({}));
    EXPECT_THAT(drawer.redrawn(), ElementsAre(PixelBox{{0, 0}, SIZE}));
    drawer.render(frameOf({}));
    EXPECT_THAT(drawer.redrawn(), testing::IsEmpty());

    drawer.render(frameOf({.bob = 0.5}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    const PixelBox redrawn = drawer.redrawn().front();
    // The figure's old and new place, a pixel a side more.
    EXPECT_EQ(redrawn, (PixelBox{{FIGURE.x - 1, FIGURE.y - 1}, {FIGURE.right() + 1, FIGURE.bottom() + 2}}));

    drawer.redrawAll();
    drawer.render(frameOf({.bob = 0.5}));
    EXPECT_THAT(drawer.redrawn(), ElementsAre(PixelBox{{0, 0}, SIZE}));
}

TEST_P(DrawingChanges, LeavesOutWhatAClearPartOrASolidOneHidesWhereItDrawsAgain) {
    drawer.render(frameOf({}));
    drawer.render(frameOf({.crowd = 1}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the backdrop and the newcomer, not the vignette's clear middle";

    drawer.render(frameOf({}));
    drawer.render(frameOf({.cardBob = 1}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the card and its figure, which hide the rest";

    drawer.render(frameOf({.cardBob = 1, .underCard = GREEN}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the same, although the change lies under the card";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DrawingChanges, testing::Bool(), [](const testing::TestParamInfo<bool>& surface) {
    return surface.param ? "KeepingTheFrame" : "CopiedFromATexture";
});

TEST_F(Renderer, IsNotDisturbedByAnotherAndSavesItsFrame) {
    beginBatch(plainPage(RED));
    addQuad({0, 0, 8, 8});
    renderer.render(list);
    OffscreenRenderer({8, 8}).render({});
    renderer.render(list);
    renderer.savePng(folder + "/frame.png");

    const Bitmap saved = decodePicture(readFile(folder + "/frame.png"), 64);
    EXPECT_EQ(saved.size, glm::ivec2(64, 32));
    EXPECT_THAT(saved.bytes, testing::Contains(255).Times(64 * 32 + 8 * 8));
    EXPECT_TRUE(std::ranges::equal(saved.row(0).first(4), RED));
}

TEST_F(Renderer, SharpensAPageInPlaceAndDrawsAtANewScreenSizeUnstretched) {
    const PageId page =
        graphics.loadPage(pictureFile(64, [](int x, int) { return x % 2 ? GREEN : RED; }), 1.0 / 16, Shrinking::MUCH);
    beginBatch(page);
    addQuad({0, 0, 64, 64});
    renderer.render(list);
    const auto green = [&](int x, int y) { return renderer.pixelAt(x, y) >> 8 & 0xFF; };
    EXPECT_THAT(green(1, 10), testing::AllOf(testing::Gt(0x30), testing::Lt(0xD0))) << "the stripes are blurred";

    graphics.sharpen(page, 1.0 / 32);
    graphics.sharpen(page, 1);
    renderer.setScreenSize({128, 64});
    renderer.render(list);
    EXPECT_EQ(renderer.pixelAt(0, 40), 0xFF0000);
    EXPECT_EQ(renderer.pixelAt(1, 40), 0x00FF00);
    EXPECT_EQ(renderer.pixelAt(100, 10), 0x000000);
}

TEST_F(Renderer, MakesOneSharperCopyAtATimeAndTheNextOnceItHasBeenHandedOver) {
    PageLoader loader;
    const auto picture = [&] { return pictureFile(64, [](int, int) { return RED; }); };
    const std::array pages{loader.loadPage(picture(), 0.25, Shrinking::MUCH),
                           loader.loadPage(picture(), 0.25, Shrinking::MUCH)};
    loader.update(true);
    loader.deliveries().clear();

    for (const PageId page : pages)
        loader.sharpen(page, 1);
    // Until one has come, and for a while after, in which another could come too.
    const auto delivered = [&] {
        int after = 0;
        for (int waits = 0; waits < 1000 && after < 20;
             ++waits, std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            loader.update(false);
            after += loader.deliveries().empty() ? 0 : 1;
        }
        return loader.deliveries().size();
    };
    ASSERT_EQ(delivered(), 1);
    EXPECT_EQ(loader.deliveries().front().replaces, pages[0]);
    EXPECT_EQ(loader.deliveries().front().levels.front().size, glm::ivec2(64, 64));
    loader.deliveries().clear();
    ASSERT_EQ(delivered(), 1);
    EXPECT_EQ(loader.deliveries().front().replaces, pages[1]);
}

TEST(Bitmap, ForgetsOnlyRowsThatHaveBeenHandedOver) {
    // Rows of a little less than a page of memory, so that page boundaries fall inside rows.
    Bitmap bitmap({1000, 12});
    for (int y = 0; y < bitmap.size.y; ++y)
        std::ranges::fill(bitmap.row(y), static_cast<std::uint8_t>(y + 1));
    for (int end = 1; end <= bitmap.size.y; ++end) {
        bitmap.forgetRowsAbove(end);
        for (int y = end; y < bitmap.size.y; ++y)
            ASSERT_THAT(bitmap.row(y), testing::Each(y + 1)) << "row " << y << " after forgetting " << end;
    }
    EXPECT_THAT(bitmap.row(5), testing::Each(0));
}

TEST(Letterbox, CentresTheScreenBetweenBars) {
    EXPECT_EQ((Letterbox{{960, 640}, {1920, 1080}}.area()), (Rect{150, 0, 1620, 1080}));
    EXPECT_EQ((Letterbox{{960, 640}, {480, 720}}.area()), (Rect{0, 200, 480, 320}));
}

} // namespace
} // namespace tormalo
