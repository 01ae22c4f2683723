/// Cuts the artists' SVG sheets into pictures that can be drawn on their own.
#pragma once

#include "bake/Files.h"
#include "bake/Image.h"

#include <functional>

namespace tormalo::bake {

/// One texture before it is drawn. Sizes are design pixels.
struct Picture {
    std::string name;
    std::string source; ///< the sheet and the name, for faults
    double width = 0;
    double height = 0;
    double density = 0; ///< texels per design pixel
    bool opaque = false;
    std::string svg; ///< a whole document: the drawing, the styles, and every symbol and flag that it refers to

    Size sizeAt(double texelsPerPixel) const;
};

using NameFilter = std::function<bool(const std::string&)>;

/// The pictures of all sheets in `art`/`atlas`, in the order of the sheets, with every family expanded.
/// With a filter, the pictures that it rejects are skipped unchecked.
std::vector<Picture> readPictures(const Path& art, const std::string& atlas, const NameFilter& wanted = {});

} // namespace tormalo::bake
