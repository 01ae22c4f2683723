/*
 * Draws small frames off screen, reads their pixels back, and checks how pages are loaded, shrunk,
 * streamed and redrawn. A test writes its pictures into a folder of its own process, loads them as
 * pages, fills the shared draw list with beginBatch and then addQuad, renders it and compares
 * pixels. The fixture for changed frames renders one scene after another on the same renderer, as
 * what is drawn again depends on the frame before. The streaming fixture drives a page loader by
 * itself and plays the renderer's part, taking finished rows while decoding goes on. The remaining
 * tests check mipmaps, forgotten rows, damage boxes and the letterbox by plain calculation,
 * without a renderer.
 */
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/PageCoverage.h"
#include "platform/desktop/PageLoader.h"
#include "platform/desktop/PictureFiles.h"

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <malloc.h>
#include <sys/mman.h>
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
// Coordinates in the draw lists are pixels here, because the fixture's renderer is made with this
// very size.
constexpr Rect SCREEN{0, 0, 64, 32};

// Compares red, green and blue apart, each within 3, so that rounding in blending passes but a
// shift between channels does not: 0x80007F matches 0x7F0080, while 0x80007F and 0x84007F are too
// far apart in red. Bits above the lowest 24 are not looked at.
MATCHER_P(IsAbout, color, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - (color >> shift & 0xFF)) <= 3;
    });
}

// The folder exists from before a test's body until after it. Members of derived fixtures are
// destroyed before this destructor removes the folder, so loaders and renderers declared there are
// gone before their files are.
class Renderer : public testing::Test {
protected:
    Renderer() { std::filesystem::create_directories(folder); }
    ~Renderer() override { std::filesystem::remove_all(folder); }

    // PNG keeps texels exactly, so a test can expect the very colours that texelAt returns. The
    // counter gives each call a new file name; a page loaded earlier therefore keeps its own file
    // when another picture is made.
    std::string pictureFile(int side, const std::function<Rgba(int, int)>& texelAt) {
        Bitmap bitmap({side, side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                std::ranges::copy(texelAt(x, y), &bitmap.row(y)[Bitmap::CHANNELS * x]);
        std::string file = fmt::format("{}/{}.png", folder, ++files);
        writePng(bitmap, file);
        return file;
    }

    // One colour throughout, so that filtering and scaling cannot alter what a quad shows and only
    // blending and tint matter.
    PageId plainPage(Rgba color) {
        return graphics.loadPage(pictureFile(3, [&](int, int) { return color; }), 1, Shrinking::MUCH);
    }

    // The page argument replaces whatever page the given batch holds; the batch serves to pass a
    // clip or the opaque flag.
    void beginBatch(PageId page, DrawBatch batch = {}) {
        batch.page = page;
        list.batches.push_back(batch);
    }

    // The texture coordinate of a corner also picks its place in the area: for {16, 0, 16, 16} the
    // corner {1, 1} lands at (32, 16). Corners go top left, top right, bottom left, bottom right.
    // A batch must have been begun, since the quad is counted in the last one.
    void addQuad(const Rect& area, Rgba color = WHITE, bool silhouette = false) {
        for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const glm::vec2 position = area.topLeft() + area.size() * Point(uv);
            list.vertices.push_back({position.x, position.y, uv.x, uv.y, color, silhouette, {}});
        }
        // Batches hold no vertex index, only this count: four vertices a quad, in the order of the
        // batches. A quad added without counting it would shift those of later batches.
        ++list.batches.back().quadCount;
    }

    // The process id keeps test processes that run at the same time from removing each other's
    // files.
    const std::string folder = fmt::format("{}tormalo-renderer-{}", testing::TempDir(), getpid());
    int files = 0;
    OffscreenRenderer renderer{SCREEN.size()};
    Graphics& graphics = renderer.graphics();
    DrawList list;
};

// Red fills only the top left quarter of the first picture. Green at both (8, 7) and (7, 8) with
// red at (7, 7) therefore rules out a picture that is mirrored either way. The last two checks sit
// on both sides of the quads' lower edge at y 16.
TEST_F(Renderer, DrawsEachQuadFromItsOwnPageTheRightWayUp) {
    const std::string corner = pictureFile(16, [](int x, int y) { return x < 8 && y < 8 ? RED : GREEN; });
    // The empty id stands for no picture: its quad shows the plain vertex colour, here white.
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

// Over blue, texels of red at alpha 128 give 128 red and 127 blue, 0x80007F. A tint of 128 in all
// four channels halves both colour and alpha, leaving 64 red and 191 blue, 0x4000BF. A silhouette
// takes only the texel's alpha and the vertex's colour, 0x00807F. An opaque batch does not mix
// with the blue but still carries colour scaled by alpha, 0x800000.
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
    // The area read reaches two pixels beyond the clip on each side, so a clip that is too wide is
    // noticed as well as one that is too narrow.
    for (int y = 0; y < 10; ++y)
        for (int x = 48; x < 56; ++x)
            EXPECT_EQ(renderer.pixelAt(x, y), list.batches[1].clip->contains({x, y}) ? 0x00FF00 : 0x0000FF);
}

// All texels are solid, so the page taken alone would hide the blue. The tint's alpha of 128 has
// to count too, or what lies beneath could be left out and the blue half of the result would be
// missing.
TEST_F(Renderer, ShowsWhatLiesUnderSolidTexelsThroughATranslucentTint) {
    beginBatch(PageId{});
    addQuad(SCREEN, BLUE);
    beginBatch(graphics.loadPage(pictureFile(16, [](int, int) { return RED; }), 1, Shrinking::LITTLE));
    addQuad(SCREEN, {128, 128, 128, 128});
    renderer.render(list);
    EXPECT_THAT(renderer.pixelAt(32, 16), IsAbout(0x80007F));
}

// Clear texels carry red on purpose: averaged without regard to alpha, they would tint the result.
// About half the columns are solid green, so each pixel should be 128 green on black. At 201
// texels for 23 pixels, nearly nine columns fall on a pixel and the stripes do not line up with
// the pixels, so uneven weights would show as ripples.
TEST_F(Renderer, ShrinksFineDetailEvenlyAndWithoutTheColourOfClearTexels) {
    const std::string stripes = pictureFile(201, [](int x, int) { return x % 2 ? GREEN : Rgba{255, 0, 0, 0}; });
    beginBatch(graphics.loadPage(stripes, 1, Shrinking::MUCH));
    addQuad({0, 0, 23, 23});
    // The same picture is shrunk to a fifth while loading and the rest of the way while drawing,
    // which must look like shrinking it in drawing alone.
    beginBatch(graphics.loadPage(stripes, 0.2, Shrinking::MUCH));
    addQuad({32, 0, 23, 23});
    renderer.render(list);

    // The outer two columns are skipped, where the quad's edge takes part in the filtering.
    for (int x = 2; x < 21; ++x) {
        EXPECT_THAT(renderer.pixelAt(x, 10), IsAbout(0x008000));
        EXPECT_THAT(renderer.pixelAt(32 + x, 10), IsAbout(0x008000));
    }
}

// The multipliers 37 and 53 make neighbouring texels differ strongly, so a different choice of
// level would change pixels. The sizes run from one texel a pixel down to 23, just above half of
// 40, and the pixels must agree exactly.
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
        // At side 40 the first quad reaches under this one, which is solid and drawn later. The
        // comparison reads x 0 to 22 and 32 to 54, where each page shows alone.
        addQuad({32, 0, side, side});
        renderer.render(list);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_EQ(renderer.pixelAt(x, y), renderer.pixelAt(32 + x, y)) << side << " at " << x << "," << y;
    }
}

// Every failing page is drawn opaque over the whole blue screen, so a single one that drew
// anything would replace the blue. Braced lists are evaluated from left to right, which fixes the
// order in which the problems are expected.
TEST_F(Renderer, DrawsNothingFromPagesThatAreBrokenOrReleased) {
    ProblemCollector problems;
    std::ofstream(folder + "/broken.jpg") << "\xFF\xD8 and no more";
    const std::string whole = readFile(pictureFile(64, [](int, int) { return BLUE; }));
    std::ofstream(folder + "/cut.png", std::ios::binary) << whole.substr(0, whole.size() / 2);
    const PageId released = plainPage(RED);
    // A frame is rendered between loading and releasing, so the release meets a page that has
    // already been through one.
    renderer.render(list);
    graphics.releasePage(released);

    beginBatch(PageId{});
    addQuad(SCREEN, BLUE);
    for (const PageId page : {released, graphics.loadPage(folder + "/absent.png", 1, Shrinking::MUCH),
                              graphics.loadPage(folder + "/broken.jpg", 1, Shrinking::MUCH),
                              graphics.loadPage(folder + "/cut.png", 1, Shrinking::MUCH)}) {
        beginBatch(page, {.opaque = true});
        addQuad(SCREEN);
    }
    // A page that cannot be loaded must not count as still loading, or whoever waits for the end
    // of loading would wait on.
    EXPECT_FALSE(graphics.isLoading());
    renderer.render(list);

    EXPECT_EQ(renderer.pixelAt(10, 10), 0x0000FF);
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("absent.png"), HasSubstr("broken.jpg"), HasSubstr("cut.png")));
}

// Compresses in memory through libjpeg. The calls depend on their order: the error handler before
// the struct is created, the colour space before the defaults, the defaults before the quality.
// The standard handler ends the process on an error, which is why no result is checked.
std::string jpegOf(const Bitmap& bitmap) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // A null buffer of size 0 makes the library allocate one itself with malloc and enlarge it as
    // needed; it belongs to the caller, hence the free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.size.x;
    jpeg.image_height = bitmap.size.y;
    jpeg.input_components = Bitmap::CHANNELS;
    // An extension of libjpeg-turbo that accepts four bytes a texel. JPEG has no alpha, so the
    // fourth byte is lost.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The library wants a pointer to bytes it may change, so each row is copied from the
        // constant bitmap.
        std::vector<std::uint8_t> row(bitmap.row(y).begin(), bitmap.row(y).end());
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    // Finishing writes the last bytes and sets the final buffer and size, so neither may be read
    // before.
    jpeg_finish_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    free(buffer); // NOLINT(cppcoreguidelines-no-malloc)
    jpeg_destroy_compress(&jpeg);
    return bytes;
}

/// A backdrop is held in 16-bit texels, each within a step of its colour; dithered, so that a gentle gradient keeps its
/// shades within two levels of a byte on average over each tile of 4x4, where rounding alone would be four off.
TEST_F(Renderer, DrawsABackdropInCoarserTexelsWithoutBandsOfColour) {
    constexpr glm::ivec2 SIZE{256, 32};
    Bitmap gradient(SIZE);
    for (int y = 0; y < SIZE.y; ++y)
        for (int x = 0; x < SIZE.x; ++x)
            std::ranges::copy(Rgba{static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(100 + y),
                                   static_cast<std::uint8_t>(200 - x / 8), 255},
                              &gradient.row(y)[Bitmap::CHANNELS * x]);
    const std::string file = folder + "/backdrop.jpg";
    std::ofstream(file, std::ios::binary) << jpegOf(gradient);
    // JPEG changes colours by itself. Comparing with the decoded file rather than with the
    // gradient leaves only the loss from the coarser texels.
    const Bitmap expected = decodePicture(readFile(file), SIZE.x);
    OffscreenRenderer wide(SIZE);
    list = {};
    beginBatch(wide.graphics().loadPage(file, 1, Shrinking::LITTLE), {.opaque = true});
    addQuad({0, 0, SIZE.x, SIZE.y});
    wide.render(list);

    // The distance between neighbouring shades in red, green and blue: 32 shades of red and blue
    // are 8 apart in a byte, 64 of green are 4 apart.
    const std::array<int, 3> step{8, 4, 8};
    int coarse = 0;
    for (int tileY = 0; tileY < SIZE.y; tileY += 4) {
        for (int tileX = 0; tileX < SIZE.x; tileX += 4) {
            std::array<int, 3> error{};
            for (int y = tileY; y < tileY + 4; ++y) {
                for (int x = tileX; x < tileX + 4; ++x) {
                    const std::uint32_t pixel = wide.pixelAt(x, y);
                    for (std::size_t channel = 0; channel < 3; ++channel) {
                        // Pixels hold red in the highest of three bytes while the bitmap holds it
                        // first: channel 0 is shifted by 16, channel 2 by 0.
                        const int drawn = static_cast<int>(pixel >> (16 - 8 * channel) & 0xFF);
                        const int difference = drawn - expected.row(y)[Bitmap::CHANNELS * x + channel];
                        ASSERT_LE(std::abs(difference), step[channel]) << x << "," << y << " channel " << channel;
                        coarse += difference != 0 ? 1 : 0;
                        error[channel] += difference;
                    }
                }
            }
            // The signed errors of 16 texels may add up to 32, two a texel on average. Errors in
            // both directions cancel out, as dithering intends; 16 texels each 4 too dark would
            // add up to 64 and fail.
            for (std::size_t channel = 0; channel < 3; ++channel)
                ASSERT_LE(std::abs(error[channel]), 2 * 16) << "the tile at " << tileX << "," << tileY;
        }
    }
    // Guards against a backdrop kept in full colour, which would pass all the checks above.
    // Channels are counted, up to three a pixel, so more than 8192 of 24576 must differ.
    EXPECT_GT(coarse, SIZE.x * SIZE.y) << "the texels are coarser";
}

// The second argument limits the side: a picture of 20 texels is refused at 19 and taken at 20.
// Cutting 30 bytes goes beyond the 12 of PNG's closing chunk, so that more than the end mark is
// missing.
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
    // The defaults are the frame at rest. A test names only the fields that differ, so the
    // difference between two frames is what it names.
    struct Scene {
        double bob = 0;
        bool headFirst = false;
        bool withBall = false;
        int crowd = 0;
        Rgba body = RED;
        Rect clip{250, 10, 30, 10};
        double cardBob = 0;
        Rgba underCard = BLUE;
        double cardShift = 0;
    };

    static constexpr glm::ivec2 SIZE{320, 180};
    // The box around head and body at rest: the head spans y 50 to 66 and the body 60 to 100. They
    // overlap between 60 and 66, where their order shows.
    static constexpr Rect FIGURE{40, 50, 24, 50};
    static constexpr Rect CARD{110, 10, 80, 60};

    // Fills the list shared with the base fixture, back to front, and returns a reference to it.
    // The next call overwrites it, and until then the list can be rendered once more as it is.
    const DrawList& frameOf(const Scene& scene) {
        list = {};
        beginBatch(backdrop, {.opaque = true});
        addQuad({0, 0, SIZE.x, SIZE.y});
        beginBatch(vignette);
        addQuad({0, 0, SIZE.x, SIZE.y});
        beginBatch(PageId{});
        addQuad({140, 30, 10, 10}, scene.underCard);
        beginBatch(card);
        // A texel covers 2.5 by 1.875 pixels. The solid face spans x 130 to 170 and y 25 to 55 at
        // rest, which contains both the quad hidden beneath and the figure on top.
        addQuad({CARD.x + scene.cardShift, CARD.y, CARD.width, CARD.height});
        beginBatch(PageId{});
        addQuad({140, 36 + scene.cardBob, 8, 8});
        beginBatch(halfRed);
        addQuad({36, 96, 32, 8});
        beginBatch(PageId{});
        const Rect head{44, 50 + scene.bob, 16, 16};
        const Rect body{40, 60 + scene.bob, 24, 40};
        // With headFirst false the loop runs false, true: body, then head over it. With headFirst
        // true the same two quads come the other way round.
        for (const bool isHead : {scene.headFirst, !scene.headFirst})
            addQuad(isHead ? head : body, isHead ? GREEN : scene.body);
        // The extra quads go in ahead of others, so later quads change their index without
        // changing themselves, and comparing frames index by index would not do.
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

    // Must stand before the pages below: members are initialised in the order of their
    // declaration, and the pages are loaded through this renderer.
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
                                                             // Reaches 248 at x 31, so it fits a byte. The shade
                                                             // differs from column to column, which makes a card
                                                             // that moves sideways visible inside its face.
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

// The picture drawn on top of the previous frame must equal the same list drawn from nothing,
// pixel for pixel, for each change and for its undoing.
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
        {"a card with a clear rim moves", {.cardShift = 1}},
    };
    for (const auto& [change, scene] : changes) {
        for (const bool isComing : {true, false}) {
            drawer.render(frameOf(isComing ? Scene{} : scene));
            drawer.render(frameOf(isComing ? scene : Scene{}));
            // Holds even for the change under the card's solid face, which alters no pixel: a
            // changed quad is drawn again whether or not it can be seen.
            ASSERT_FALSE(drawer.redrawn().empty()) << change;
            const std::vector<std::uint32_t> drawnAgain = pixels();
            // The list still holds the last scene, so this draws the same frame whole for
            // comparison.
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

    // The list is the same as before, so without the request nothing at all would be drawn.
    drawer.redrawAll();
    drawer.render(frameOf({.bob = 0.5}));
    EXPECT_THAT(drawer.redrawn(), ElementsAre(PixelBox{{0, 0}, SIZE}));
}

TEST_P(DrawingChanges, APictureThatMovesIsDrawnAgainOnlyWhereItsTexelsAreNotClear) {
    drawer.render(frameOf({}));
    drawer.render(frameOf({.cardShift = 1}));
    ASSERT_FALSE(drawer.redrawn().empty());
    // The card's face, a quarter of it from each side in, and a texel and a pixel more for the filtering.
    const PixelBox face{
        {static_cast<int>(CARD.x + CARD.width / 4) - 4, static_cast<int>(CARD.y + CARD.height / 4) - 3},
        {static_cast<int>(CARD.right() - CARD.width / 4) + 5, static_cast<int>(CARD.bottom() - CARD.height / 4) + 3}};
    // A box lies inside the face when intersecting leaves it as it was. The face comes to x 126 to
    // 175 and y 22 to 58: a texel's 2.5 by 1.875 pixels rounded up, a pixel more, and on the right
    // one for the shift.
    for (const PixelBox& box : drawer.redrawn())
        EXPECT_EQ(box.intersectedWith(face), box)
            << box.low.x << "," << box.low.y << " " << box.high.x << "," << box.high.y;
}

TEST_P(DrawingChanges, LeavesOutWhatAClearPartOrASolidOneHidesWhereItDrawsAgain) {
    drawer.render(frameOf({}));
    // The newcomer at (100, 110) lies in the vignette's clear middle, which spans x 80 to 240 and
    // y 45 to 135 once stretched over the frame.
    drawer.render(frameOf({.crowd = 1}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the backdrop and the newcomer, not the vignette's clear middle";
    const std::int64_t redrawn = drawer.redrawn().front().area();
    EXPECT_GT(drawer.pixelsFilled(), redrawn) << "the backdrop fills all of it, and the newcomer some";
    EXPECT_LE(drawer.pixelsFilled(), 2 * redrawn);

    // Back to rest first, so that the next frame differs only by the figure on the card.
    drawer.render(frameOf({}));
    drawer.render(frameOf({.cardBob = 1}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the card and its figure, which hide the rest";

    // The figure now spans y 37 to 45 and the changed quad y 30 to 40, so the redrawn box touches
    // the figure and needs it drawn over the card once more.
    drawer.render(frameOf({.cardBob = 1, .underCard = GREEN}));
    ASSERT_THAT(drawer.redrawn(), testing::SizeIs(1));
    EXPECT_EQ(drawer.quadsDrawn(), 2) << "the same, although the change lies under the card";
}

// Each test runs twice, and the returned words end its name, so a failure tells which kind of
// surface it came from.
INSTANTIATE_TEST_SUITE_P(Surfaces, DrawingChanges, testing::Bool(), [](const testing::TestParamInfo<bool>& surface) {
    return surface.param ? "KeepingTheFrame" : "CopiedFromATexture";
});

/// What the process holds and the most it has held since `forgetPeak`, in KiB.
std::pair<long, long> residentAndPeak() {
    std::ifstream status("/proc/self/status");
    std::pair<long, long> memory{0, 0};
    // Reads word by word: after a key that matches, the number is taken, and the unit behind it is
    // read as just another key that matches nothing. A value that is not found stays 0.
    for (std::string key; status >> key;) {
        if (key == "VmRSS:")
            status >> memory.first;
        else if (key == "VmHWM:")
            status >> memory.second;
    }
    return memory;
}

// On Linux, writing 5 to this file sets the peak back to what is resident now. The flush makes the
// write happen here, so that a refusal shows in the result.
bool forgetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    return static_cast<bool>(refs << "5" << std::flush);
}

/// AddressSanitizer holds what is freed back for a while, so that a peak shows its quarantine rather than the driver.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool HOLDS_FREED_MEMORY = true;
#elif defined(__has_feature)
// Clang answers through this query, where GCC defines the macro tested above.
constexpr bool HOLDS_FREED_MEMORY = __has_feature(address_sanitizer);
#else
constexpr bool HOLDS_FREED_MEMORY = false;
#endif

// A small frame comes first, so that what the first drawing with these pages sets up is in memory
// before the measurement starts. The large one then changes page with each of its 600 quads, which
// keeps them in 600 batches.
TEST_F(Renderer, DrawsAFrameOfManyPagesInTurnWithoutHoldingTheDriversStateForEach) {
    const std::array pages{plainPage(RED), plainPage(BLUE)};
    for (const PageId page : pages) {
        beginBatch(page);
        addQuad({0, 0, 2, 2});
    }
    renderer.render(list);
    list = {};
    for (int quad = 0; quad < 600; ++quad) {
        const int row = quad / 30;
        beginBatch(pages.at(quad % 2));
        // Thirty quads fill a row 60 pixels wide. Rows are 1 apart but 2 high, so each covers the
        // lower half of the one before. Thirty is even, so a column has the same colour in all
        // rows.
        addQuad({static_cast<double>(quad % 30) * 2, static_cast<double>(row), 2, 2});
    }
    // What the small frame left freed goes back to the system, so that the large one's needs show in the peak.
    malloc_trim(0);
    // The order matters: the peak is set back, then the present size is read, then the frame is
    // drawn. Where the peak cannot be set back, only the pixels are checked.
    const bool canMeasurePeak = !HOLDS_FREED_MEMORY && forgetPeak();
    const long before = residentAndPeak().first;
    renderer.render(list);
    if (canMeasurePeak) {
        // Memory is in KiB, so the limit is 8192, or 8 MiB.
        EXPECT_LT(residentAndPeak().second - before, 8 << 10) << "KiB more at the peak";
    }
    // Each pixel shows the last quad drawn over it: red and blue stripes two pixels wide.
    int wrong = 0;
    // The 20 rows start at y 0 to 19 and the last is 2 high, so y 20 is covered as well.
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < 60; ++x)
            wrong += renderer.pixelAt(x, y) != (x / 2 % 2 ? 0x0000FFU : 0xFF0000U);
    EXPECT_EQ(wrong, 0);
}

TEST_F(Renderer, IsNotDisturbedByAnotherAndSavesItsFrame) {
    beginBatch(plainPage(RED));
    addQuad({0, 0, 8, 8});
    renderer.render(list);
    // This one is made, used and destroyed in a single statement, after which the first renderer
    // must find its own state and frame again.
    OffscreenRenderer({8, 8}).render({});
    renderer.render(list);
    renderer.savePng(folder + "/frame.png");

    const Bitmap saved = decodePicture(readFile(folder + "/frame.png"), 64);
    EXPECT_EQ(saved.size, glm::ivec2(64, 32));
    // Counts bytes of 255 in the whole picture: one for the alpha of each of 2048 pixels and one
    // for the red of each of 64, 2112 in all. Any other bright byte, or a pixel that is not solid,
    // changes the count.
    EXPECT_THAT(saved.bytes, testing::Contains(255).Times(64 * 32 + 8 * 8));
    EXPECT_TRUE(std::ranges::equal(saved.row(0).first(4), RED));
}

// Loaded at a sixteenth, 64 texels become 4 and the stripes run together. After sharpening, the
// unchanged list has to be drawn again because the page behind it is new, so comparing lists alone
// would not be enough.
TEST_F(Renderer, SharpensAPageInPlaceDrawingTheSameFrameAgainAndDrawsAtANewScreenSizeUnstretched) {
    const PageId page =
        graphics.loadPage(pictureFile(64, [](int x, int) { return x % 2 ? GREEN : RED; }), 1.0 / 16, Shrinking::MUCH);
    beginBatch(page);
    addQuad({0, 0, 64, 64});
    renderer.render(list);
    const auto green = [&](int x, int y) { return renderer.pixelAt(x, y) >> 8 & 0xFF; };
    EXPECT_THAT(green(1, 10), testing::AllOf(testing::Gt(0x30), testing::Lt(0xD0))) << "the stripes are blurred";

    // Asks for less than the page already has. It must not stand in the way of the full size asked
    // for next.
    graphics.sharpen(page, 1.0 / 32);
    graphics.sharpen(page, 1);
    renderer.render(list);
    EXPECT_EQ(renderer.pixelAt(0, 10), 0xFF0000) << "drawn again as the sharper copy arrives";
    EXPECT_EQ(renderer.pixelAt(1, 10), 0x00FF00);
    // The stripes stay a pixel wide and now reach y 40, below the old screen; x 100 stays black
    // because the quad still ends at 64.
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
    // The first copies are taken out of the way, so that the deliveries counted later are sharper
    // ones.
    loader.deliveries().clear();

    for (const PageId page : pages)
        loader.sharpen(page, 1);
    // Until one has come, and for a while after, in which another could come too.
    const auto delivered = [&] {
        // Looks every 5 ms, for at most 1000 looks or about five seconds. Once something has
        // arrived it goes on until 20 looks have seen it, about a tenth of a second, so a second
        // copy made too early is counted too.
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
    EXPECT_EQ(loader.deliveries().front().rows->levels().front().size, glm::ivec2(64, 64));
    // Emptying the deliveries is what counts as handing the copy over, and the second page's turn
    // comes only after that.
    loader.deliveries().clear();
    ASSERT_EQ(delivered(), 1);
    EXPECT_EQ(loader.deliveries().front().replaces, pages[1]);
}

/// Hands over a page's rows as they come, as the renderer does, without a driver to take them.
class Streaming : public Renderer {
protected:
    using Slice = PageLoader::Delivery::Slice;

    // The full size alone takes 1600 x 1600 x 4 = 10,240,000 bytes.
    static constexpr int SIDE = 1600;

    /// Large enough that decoding it takes many rounds of handing over.
    std::string largePicture() {
        return pictureFile(SIDE, [](int x, int y) {
            // The casts keep the lowest eight bits, so the values wrap: x 100 and y 0 give 700,
            // stored as 188.
            return Rgba{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                        static_cast<std::uint8_t>(y * 3), 255};
        });
    }

    /// Until nothing is loading. `look` sees each slice before it is handed over.
    void handOverAll(const std::function<void(PageLoader::Delivery&, Slice)>& look) {
        // A loader that never finishes fails the assertion at the end instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (loader.isLoading() && std::chrono::steady_clock::now() < deadline) {
            loader.update(false);
            for (auto delivery = loader.deliveries().begin(); delivery != loader.deliveries().end();) {
                // Takes all rows that are ready. The callback runs first, while the delivery's
                // counts do not yet include this slice.
                while (const auto slice = delivery->nextRows(1 << 20)) {
                    look(*delivery, *slice);
                    delivery->handOver(*slice);
                }
                // Only a delivery whose rows have all been taken is removed; others stay for a
                // later round, when more is decoded. Erasing returns the next element, which keeps
                // the loop valid.
                delivery = delivery->isHandedOver() ? loader.deliveries().erase(delivery) : std::next(delivery);
            }
        }
        ASSERT_FALSE(loader.isLoading());
    }

    PageLoader loader;
};

/// The memory of a bitmap that is in main memory, in whole pages of memory.
std::size_t residentBytes(const Bitmap& bitmap) {
    // The kernel answers for whole pages of memory from an aligned address, so the start is
    // rounded down and the count up. With pages of 4096, bytes 5000 to 13000 become a start of
    // 4096 and three pages. Neighbours in the first and last page are counted along.
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bitmap.bytes.data()) / pageBytes * pageBytes;
    const auto end = reinterpret_cast<std::uintptr_t>(bitmap.bytes.data() + bitmap.bytes.size());
    std::vector<unsigned char> pages((end - start + pageBytes - 1) / pageBytes);
    void* first = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr)
    EXPECT_EQ(mincore(first, end - start, pages.data()), 0);
    return std::ranges::count_if(pages, [](unsigned char page) { return page & 1U; }) * pageBytes;
}

/// In memory are only the rows that have been decoded and not handed over, the one that is being written in each level,
/// and the pages of memory that they share with others; and the smallest levels, a few dozen KiB, which may lie in
/// memory that was used before.
TEST_F(Streaming, HoldsOnlyTheRowsThatWaitForTheDriverWhileAPageIsHandedOver) {
    const PageId page = loader.loadPage(largePicture(), 1, Shrinking::MUCH);
    const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<int> rows;
    handOverAll([&](PageLoader::Delivery& delivery, Slice slice) {
        ASSERT_EQ(delivery.page, page);
        const std::span<Bitmap> levels = delivery.rows->levels();
        // Memory is measured before the finished rows are read below. Decoding goes on meanwhile,
        // so the number of rows can only have grown, and the allowance does not fall short for
        // that reason.
        std::size_t held = 0;
        for (const Bitmap& level : levels)
            held += residentBytes(level);
        std::size_t waiting = 64 << 10;
        // A row of the largest level has 6400 bytes. With 10 rows finished, 4 handed over and
        // pages of 4096, the level may hold 7 x 6400 + 8192 = 52,992 bytes.
        for (std::size_t level = 0; level < levels.size(); ++level)
            waiting +=
                (delivery.rows->finishedRows(level) - delivery.handedOver[level] + 1) * levels[level].rowBytes() +
                2 * pageBytes;
        ASSERT_LE(held, waiting) << "before rows " << slice.first << " of level " << slice.level;
        rows.resize(levels.size());
        rows[slice.level] += slice.count;
    });
    EXPECT_THAT(rows, testing::SizeIs(mipmapSizes({SIDE, SIDE}).size()));
    // The slices of the largest level add up to its height, so no row was left out or given twice
    // without the sum showing it.
    EXPECT_EQ(rows.front(), SIDE);
}

TEST_F(Streaming, WaitsWithAFewRowsWhileNobodyTakesThemAndStopsWithItsLoader) {
    auto waiting = std::make_unique<PageLoader>();
    waiting->loadPage(largePicture(), 1, Shrinking::MUCH);
    waiting->update(false);
    ASSERT_THAT(waiting->deliveries(), testing::SizeIs(1));
    // Shares the rows, so that they can still be looked at apart from the delivery and stay valid
    // when the loader goes.
    const std::shared_ptr<PageRows> rows = waiting->deliveries().front().rows;
    // Time enough to decode all of it, were it not held back.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Which publishes the levels.
    ASSERT_TRUE(rows->hasBegun());
    std::size_t published = 0;
    for (std::size_t level = 0; level < rows->levels().size(); ++level)
        published += rows->finishedRows(level) * rows->levels()[level].rowBytes();
    EXPECT_LT(published, std::size_t{3} << 20)
        << "of " << std::size_t{SIDE} * SIDE * Bitmap::CHANNELS << " bytes and its mipmaps";
    EXPECT_FALSE(rows->isFinished());
    // Destroying the loader while its decoding is held back must return. Waiting for somebody to
    // take the rows would hang here.
    waiting.reset();
}

// Released after its first slice, the page has rows on both sides: some handed over and some still
// to come. The delivery must vanish at once, no further slice may appear, and the id must come
// back among the released ones.
TEST_F(Streaming, StopsDecodingAPageReleasedOnItsWayAndHandsNoMoreOfItOver) {
    const PageId page = loader.loadPage(largePicture(), 1, Shrinking::MUCH);
    for (bool isOnItsWay = false; !isOnItsWay;) {
        loader.update(false);
        ASSERT_THAT(loader.deliveries(), testing::SizeIs(1));
        if (const auto slice = loader.deliveries().front().nextRows(1 << 20)) {
            loader.deliveries().front().handOver(*slice);
            isOnItsWay = true;
        }
    }
    loader.releasePage(page);
    EXPECT_THAT(loader.deliveries(), testing::IsEmpty());
    handOverAll([](PageLoader::Delivery&, Slice) { ADD_FAILURE() << "a released page is handed over"; });

    EXPECT_THAT(loader.takeReleased(), ElementsAre(page));
}

TEST_F(Streaming, DropsAPageDamagedHalfWayWithTheRowsThatWereHandedOver) {
    ProblemCollector problems;
    const std::string whole = readFile(largePicture());
    std::ofstream(folder + "/cut.png", std::ios::binary) << whole.substr(0, whole.size() / 2);
    const PageId page = loader.loadPage(folder + "/cut.png", 1, Shrinking::MUCH);
    int rows = 0;
    // Counts rows of the largest level only, since slices of the smaller ones would blur how far
    // the picture got.
    handOverAll([&](PageLoader::Delivery&, Slice slice) { rows += slice.level == 0 ? slice.count : 0; });

    EXPECT_THAT(rows, testing::AllOf(testing::Gt(0), testing::Lt(SIDE)));
    EXPECT_THAT(loader.takeReleased(), ElementsAre(page));
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("cut.png")));
}

TEST(Bitmap, MakesTheSameMipmapsFromRowsAsTheyComeAsFromTheWholePicture) {
    // Pairs of the picture's size and the size kept as the largest level. They cover odd sides,
    // powers of two, a width of 1, and pictures that are shrunk as they come in.
    const std::vector<std::pair<glm::ivec2, glm::ivec2>> sizes{
        {{37, 23}, {37, 23}}, {{64, 64}, {64, 64}}, {{90, 61}, {37, 23}}, {{1, 9}, {1, 9}}, {{300, 7}, {41, 3}}};
    for (const auto& [from, held] : sizes) {
        std::vector<std::uint8_t> row(Bitmap::CHANNELS * from.x);
        std::vector<Bitmap> levels;
        for (const glm::ivec2 size : mipmapSizes(held))
            levels.emplace_back(size);
        // What each level's rows are when they are said to be finished, which they stay.
        std::vector<Bitmap> finished = levels;
        std::vector<int> taken(levels.size(), 0);
        LevelWriter writer(from, levels);
        for (int y = 0; y < from.y; ++y) {
            // Alpha changes from row to row between 255 and 75, and colours stay below 70. Colour
            // is thus never above alpha, as it has to be when it is scaled by alpha.
            for (std::size_t index = 0; index < row.size(); ++index)
                row[index] = static_cast<std::uint8_t>(
                    index % 4 == 3 ? 255 - y % 7 * 30 : (index * 31 + static_cast<std::size_t>(y) * 17) % 70);
            writer.push(row);
            // Each level is as far as its rows can be made: a row of a half takes the two rows that it covers.
            const double part = static_cast<double>(y + 1) / from.y;
            // Halfway through 64 rows, the level of 32 must have at least 16 - 3 = 13 rows
            // finished. Otherwise a writer that kept everything until the end would pass.
            for (std::size_t level = 0; level < levels.size(); ++level)
                ASSERT_GE(writer.finishedRows(level), static_cast<int>(part * levels[level].size.y) - 3) << level;
            // Copies each row as soon as it is called finished. A row written to afterwards would
            // differ from its copy in the comparison at the end.
            for (std::size_t level = 0; level < levels.size(); ++level)
                for (; taken[level] < writer.finishedRows(level); ++taken[level])
                    std::ranges::copy(levels[level].row(taken[level]), finished[level].row(taken[level]).begin());
        }
        // Built from the writer's own largest level, so this comparison is about the smaller ones
        // made from it.
        const std::vector<Bitmap> whole = withMipmaps(levels.front());
        ASSERT_EQ(whole.size(), levels.size());
        for (std::size_t level = 0; level < levels.size(); ++level) {
            EXPECT_EQ(writer.finishedRows(level), levels[level].size.y);
            EXPECT_EQ(levels[level].bytes, whole[level].bytes) << from.x << "x" << from.y << ", level " << level;
            EXPECT_EQ(finished[level].bytes, whole[level].bytes) << from.x << "x" << from.y << ", level " << level;
        }
    }
}

TEST(Bitmap, ForgetsOnlyRowsThatHaveBeenHandedOver) {
    // Rows of a little less than a page of memory, so that page boundaries fall inside rows.
    Bitmap bitmap({1000, 12});
    // Row y holds y + 1, so no row is 0 to begin with and a 0 can only come from forgetting.
    for (int y = 0; y < bitmap.size.y; ++y)
        std::ranges::fill(bitmap.row(y), static_cast<std::uint8_t>(y + 1));
    for (int end = 1; end <= bitmap.size.y; ++end) {
        bitmap.forgetRowsAbove(end);
        for (int y = end; y < bitmap.size.y; ++y)
            ASSERT_THAT(bitmap.row(y), testing::Each(y + 1)) << "row " << y << " after forgetting " << end;
    }
    // A row from the middle is checked, since the first and last may share a page of memory with
    // what lies outside the bitmap.
    EXPECT_THAT(bitmap.row(5), testing::Each(0));
}

// The two boxes span 201 by 162 pixels together, 32,562 in all, but cover only 23,122 of them.
// Joined into one they would redraw 9,440 pixels that did not change; left as they are they would
// draw the 1,806 they share twice.
TEST(FrameDamage, CutsTheBoxesOfChangesThatOverlapApartAndLeavesOutNoPixelOfThem) {
    constexpr glm::ivec2 SIZE{320, 180};
    const auto frameOf = [](double drop) {
        DrawList list;
        // Apart enough that joining them would draw much for nothing, close enough that their boxes overlap.
        for (const Rect& area : {Rect{0, drop, 100, 100}, Rect{60, 60 + drop, 140, 100}}) {
            for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const glm::vec2 position = area.topLeft() + area.size() * Point(uv);
                list.vertices.push_back({position.x, position.y, uv.x, uv.y, WHITE, 0, {}});
            }
        }
        list.batches.push_back({.quadCount = 2});
        return list;
    };
    FrameDamage damage;
    // The first call only provides the frame to compare with; the boxes read below come from the
    // second.
    damage.compare(frameOf(0), {1, 1}, SIZE);
    damage.compare(frameOf(1), {1, 1}, SIZE);
    const std::vector<PixelBox>& boxes = damage.changed();
    ASSERT_THAT(boxes, testing::SizeIs(testing::Gt(1)));
    std::vector<int> timesDrawn(static_cast<std::size_t>(SIZE.x) * SIZE.y);
    for (const PixelBox& box : boxes)
        for (int y = box.low.y; y < box.high.y; ++y)
            for (int x = box.low.x; x < box.high.x; ++x)
                ++timesDrawn[static_cast<std::size_t>(y) * SIZE.x + x];
    // No pixel may be in two boxes. The loop after it asks for exactly one inside the changed
    // areas, so cutting the boxes apart must not open a gap either.
    EXPECT_THAT(timesDrawn, testing::Each(testing::Le(1)));
    // Both quads' old and new places, a pixel a side more.
    for (const PixelBox& reach : {PixelBox{{0, 0}, {101, 102}}, PixelBox{{59, 59}, {201, 162}}})
        for (int y = reach.low.y; y < reach.high.y; ++y)
            for (int x = reach.low.x; x < reach.high.x; ++x)
                ASSERT_EQ(timesDrawn[static_cast<std::size_t>(y) * SIZE.x + x], 1) << x << "," << y;
}

// The scale is the smaller ratio of the sides: 1080 / 640 = 1.6875 gives a width of 1620 and bars
// of (1920 - 1620) / 2 = 150. In the second case 480 / 960 = 0.5 gives a height of 320 and bars of
// 200 above and below.
TEST(Letterbox, CentresTheScreenBetweenBars) {
    EXPECT_EQ((Letterbox{{960, 640}, {1920, 1080}}.area()), (Rect{150, 0, 1620, 1080}));
    EXPECT_EQ((Letterbox{{960, 640}, {480, 720}}.area()), (Rect{0, 200, 480, 320}));
}

} // namespace
} // namespace tormalo
