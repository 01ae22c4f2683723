#pragma once
/// The hex layouts of the two boards.

#include "base/engine/Transformation.h"

#include <memory>

namespace tormalo::Transformations {

/// Every entity needs one of its own, because it carries that entity's `applyAutomatically`.
std::shared_ptr<IHexTransformation> CreateMatchHexTransformation();
std::shared_ptr<IHexTransformation> CreateSagamapHexTransformation();

/// The layout of the board that is open, for conversions that have no entity at hand. At first it is the pitch's.
const IHexTransformation& defaultHex();
void setDefaultHex(std::shared_ptr<IHexTransformation> transformation);

} // namespace tormalo::Transformations
