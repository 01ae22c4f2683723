/// Lets every SVG file of the art open as it stands in an SVG editor, drawn as the game shows it.
#pragma once

#include "bake/Files.h"

namespace tormalo::bake {

/// Every sheet and common file of `art` by its path, as it stands on its own: each family drawn in its first variant,
/// with its templates kept for the baker beside the values, each flag drawn in, and copies of the common styles and
/// definitions that the file uses. A common file also shows samples of its symbols. The baker reads the same pictures
/// from the result as from the file.
Bundle standaloneSheets(const Path& art);

} // namespace tormalo::bake
