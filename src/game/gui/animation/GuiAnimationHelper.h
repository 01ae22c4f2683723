#pragma once
/// The tweens with which menus appear. They go on while a match is paused.

#include "framework/display/DisplayObject.h"

namespace tormalo::GuiAnimationHelper {

/// Grows the object from nothing to scale 1, so its parent must count in design pixels. Anchored at its centre, it
/// grows from there.
void openMenuAnimation(DisplayObject& displayObject);

void fadeInAnimation(DisplayObject& displayObject, double seconds = 1);

} // namespace tormalo::GuiAnimationHelper
