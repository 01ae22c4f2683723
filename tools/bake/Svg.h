/// Turns SVG documents into images, and finds the typefaces that they are lettered in.
#pragma once

#include "bake/Files.h"
#include "bake/Image.h"

#include <optional>
#include <vector>

namespace tormalo::bake {

/// Draws the document so that it fills `size`. `source` names it in a fault.
Image renderSvg(std::string_view svg, Size size, const std::string& source);

/// Where each of these elements draws, drawn alone, when the document fills `size`; none for one that draws nothing.
std::vector<std::optional<Rect>> findElementBounds(std::string_view svg, const std::vector<std::string>& ids, Size size,
                                                   const std::string& source);

/// A URI that holds the bytes themselves, for an `<image>`.
std::string dataUri(std::string_view mediaType, std::string_view bytes);

/// The file of an installed typeface; an empty `style` stands for any. Never a substitute.
std::optional<Path> findTypeface(const std::string& family, const std::string& style = {});

} // namespace tormalo::bake
