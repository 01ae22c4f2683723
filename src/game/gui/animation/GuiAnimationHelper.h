#pragma once
/// The tweens with which menus appear. They go on while a match is paused.

#include "framework/display/DisplayObject.h"

namespace tormalo::GuiAnimationHelper {

/// Grows the object from nothing to scale 1, so its parent must count in design pixels. Anchored at its centre, it
/// grows from there.
void openMenuAnimation(DisplayObject& displayObject);

void fadeInAnimation(DisplayObject& displayObject, double seconds = 1);

/// Every eighth frame: few enough that a software renderer draws the menus' motion for under a tenth of a core at
/// 1920x1080, and still nine steps to a breath of 1.2 s.
constexpr double IDLE_BEAT_SECONDS = 8.0 / 60;

/// The menus' clock in the steps of their idle motion: all of it moves on one beat, so that the frames between two
/// beats equal the one before and are not drawn again.
double idleBeat();

/// Every other beat, for what sways slowly over a large part of the screen, and costs the most to draw again.
double slowIdleBeat();

} // namespace tormalo::GuiAnimationHelper
