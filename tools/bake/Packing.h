/// Arranges images on as few and as small texture pages as it can.
#pragma once

#include "bake/Image.h"

namespace tormalo::bake {

/// The longest side of a texture that the game asks of a graphics card.
constexpr int maxPageSide = 4096;

struct PackingRules {
    int padding = 4;   ///< texels of its own on every side of an image
    int alignment = 4; ///< images start on multiples of this, so the first mipmaps never blend two of them
    int pageSide = maxPageSide;

    /// The room that an image takes with its padding.
    Size cellFor(Size image) const;
};

struct Placement {
    std::size_t page = 0;
    Rect area;
};

struct PackedPages {
    std::vector<Image> pages;          ///< each cropped to what is used
    std::vector<Placement> placements; ///< one for each image; equal images share theirs
};

/// Throws std::length_error if the cell of an image is larger than a page.
PackedPages packImages(const std::vector<Image>& images, const PackingRules& rules = {});

} // namespace tormalo::bake
