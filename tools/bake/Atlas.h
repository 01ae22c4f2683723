/// Bakes pictures into texture pages and the XML file that says where each one lies.
#pragma once

#include "bake/Cache.h"
#include "bake/Sheets.h"

namespace tormalo::bake {

/// The whole picture, untrimmed, as a PNG file.
std::string drawPicture(const Picture& picture, double texelsPerPixel, const Cache& cache);

/// `name`.xml and its pages: first those that pictures share, those that name no page of their own before the rest,
/// then one for each opaque picture.
Bundle bakeAtlas(const std::string& name, const std::vector<Picture>& pictures, const Cache& cache);

} // namespace tormalo::bake
