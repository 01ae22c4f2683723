/*
 * Checks that a frame drawn only where it changed ends up, pixel for pixel, like the same frame
 * drawn whole. The helper plays on and returns the number of differing pixels for each sample; the
 * test takes one game through the home screen, the history mode, a computer match and its pause
 * menu with the same renderer.
 */
#include "support/GameTest.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

/// Plays on for that many seconds, each frame drawn where it differs from the one before, and every half second says
/// how many pixels of it differ from the same frame drawn whole.
std::vector<std::int64_t> pixelsUnlikeAWholeRedraw(GameHarness& game, double seconds) {
    OffscreenRenderer& renderer = game.device().renderer;
    const glm::ivec2 size = game.device().facts().screenSize;
    const auto pixels = [&] {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                all.push_back(renderer.pixelAt(x, y));
        return all;
    };
    // At half a second between samples, a run of 2 seconds gives four counts.
    constexpr long FRAMES_BETWEEN = 30;
    std::vector<std::int64_t> unlike;
    for (long frame = 1; frame <= std::lround(seconds / GameHarness::FRAME_SECONDS); ++frame) {
        game.step(GameHarness::FRAME_SECONDS);
        renderer.render(game.game().draw());
        if (frame % FRAMES_BETWEEN != 0)
            continue;
        const std::vector<std::uint32_t> inParts = pixels();
        // The game is not stepped in between, so both pictures show the same moment. The whole
        // redraw also starts the next 30 frames from a correct picture.
        renderer.redrawAll();
        renderer.render(game.game().draw());
        const std::vector<std::uint32_t> whole = pixels();
        std::int64_t count = 0;
        for (std::size_t pixel = 0; pixel < whole.size(); ++pixel)
            count += inParts[pixel] != whole[pixel] ? 1 : 0;
        unlike.push_back(count);
    }
    return unlike;
}

TEST_F(GameTest, EveryScreenDrawnInPartsFrameAfterFrameIsTheSameAsDrawnWhole) {
    const auto isWhole = testing::Each(0);
    // `Each` also accepts an empty list, so a run must last at least 30 frames to be compared at
    // all.
    EXPECT_THAT(pixelsUnlikeAWholeRedraw(game, 2), isWhole) << "the home screen in its idle motion";
    pressAll(game, {"BUTTON_PLAY"});
    EXPECT_THAT(pixelsUnlikeAWholeRedraw(game, 1), isWhole) << "the history mode";
    pressAll(game, {"BUTTON_BACK"});
    game.step(1);
    game.startMatch(MatchType::TYPE_AI_VS_AI, 1, 2);
    EXPECT_THAT(pixelsUnlikeAWholeRedraw(game, 10), isWhole) << "a computer match, from its kick-off";
    pressAll(game, {"BUTTON_PAUSE"});
    EXPECT_THAT(pixelsUnlikeAWholeRedraw(game, 1), isWhole) << "the pause menu";
}

} // namespace
} // namespace tormalo
