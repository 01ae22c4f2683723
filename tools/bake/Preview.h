/// Contact sheets: a quick look at some pictures without baking them all.
#pragma once

#include "bake/Cache.h"
#include "bake/Image.h"

namespace tormalo::bake {

struct PreviewOptions {
    std::vector<std::string> patterns; ///< shell patterns on the pictures' names
    std::string background = "#4a78b8";
    double zoom = 2;  ///< pixels of the sheet per design pixel
    int width = 1600; ///< where rows break
};

/// The matching pictures of all atlases in rows, each in its frame and above its name and size.
Image drawContactSheet(const Path& content, const PreviewOptions& options, const Cache& cache);

} // namespace tormalo::bake
