/*
 * Packs generated one-colour images and reads the finished pages back texel by texel. Each
 * generated image has a red value of its own, so counting one colour inside a rectangle shows
 * whether a placement and its border belong to that image alone.
 */
#include "bake/Packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tormalo::bake {
namespace {

/// Images of assorted sizes, each in a colour of its own.
std::vector<Image> swatches(int count) {
    // The default seed is fixed, so each run packs the same sizes, 1 to 90 texels a side. Red
    // holds the index, which keeps the colours distinct up to 256 images.
    std::minstd_rand random;
    std::vector<Image> images;
    for (int i = 0; i < count; ++i) {
        Image image{1 + static_cast<int>(random() % 90), 1 + static_cast<int>(random() % 90)};
        std::ranges::fill(image.texels, Texel{static_cast<std::uint8_t>(i), 0, 0, 255});
        images.push_back(std::move(image));
    }
    return images;
}

TEST(Packing, SpillsOverPagesAndSurroundsEveryImageWithItsOwnColour) {
    const auto images = swatches(120);
    const PackedPages packed = packImages(images, {.pageSide = 256});

    EXPECT_GT(packed.pages.size(), 1u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto [pageIndex, area] = packed.placements[i];
        const Image& page = packed.pages.at(pageIndex);
        // A 10x5 image placed at (4, 4) must own the rectangle from (0, 0) that is 18 wide and 13
        // high.
        const Rect padded{area.x - 4, area.y - 4, images[i].width + 8, images[i].height + 8};
        ASSERT_TRUE(padded.x >= 0 && padded.y >= 0 && padded.right() <= page.width && padded.bottom() <= page.height);
        EXPECT_LE(std::max(page.width, page.height), 256);
        EXPECT_TRUE(area.x % 4 == 0 && area.y % 4 == 0) << i;
        EXPECT_EQ(std::ranges::count(crop(page, padded).texels, images[i].at(0, 0)), padded.width * padded.height) << i;
    }
}

TEST(Packing, WastesLittleAndStoresEqualImagesOnce) {
    auto images = swatches(200);
    images.push_back(images[7]);
    const PackedPages packed = packImages(images);

    ASSERT_EQ(packed.pages.size(), 1u);
    const auto& texels = packed.pages[0].texels;
    // Fewer than one texel in twelve may stay unpainted.
    EXPECT_LT(std::ranges::count(texels, Texel{}), std::ssize(texels) / 12);
    EXPECT_EQ(packed.placements.back().area, packed.placements[7].area);
}

} // namespace
} // namespace tormalo::bake
