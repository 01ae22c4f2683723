/// Bakes sounds from recipes that mix ABC scores and SoX effects.
#pragma once

#include "bake/Cache.h"

namespace tormalo::bake {

/// `name`.ogg for every `name`.sound in the folder. docs/content.md describes the recipes.
Bundle bakeSounds(const Path& folder, const Cache& cache);

} // namespace tormalo::bake
