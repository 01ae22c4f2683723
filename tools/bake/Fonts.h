/// Bakes bitmap fonts from installed typefaces and the looks that a source file gives them.
#pragma once

#include "bake/Cache.h"

namespace tormalo::bake {

/// For every `<font>` in the file, its description `name`.xml and its page `name`.png.
Bundle bakeFonts(const Path& file, const Cache& cache);

} // namespace tormalo::bake
