#pragma once
/// The tweens with which menus appear. They go on while a match is paused.

#include "framework/display/DisplayObject.h"

namespace tormalo::GuiAnimationHelper {

/// Grows the object from nothing to scale 1, so its parent must count in design pixels. Anchored at its centre, it
/// grows from there.
void openMenuAnimation(DisplayObject& displayObject);

void fadeInAnimation(DisplayObject& displayObject, double seconds = 1);

/// The menus' clock in the steps of their idle motion: all of it moves on one beat, ten times a second, so that the
/// frames between two beats equal the one before and are not drawn again.
double idleBeat();

} // namespace tormalo::GuiAnimationHelper
