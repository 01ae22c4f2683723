#pragma once
/// The screen that everything is laid out against, and the device behind it.

#include "base/application/Runtime.h"

namespace tormalo {

class DisplayObject;

namespace App {

Device& device();
const ConfigStatic& config();

/// In screen pixels. They change only with `setSize`, as the window does.
int width();
int height();
Rect getStageSizeRect();
void setSize(int stageWidth, int stageHeight);

/// Screen pixels per design pixel: the design fits the screen both ways.
double scaleFactor();

/// Design pixels in whole screen pixels, cut toward zero.
int scaledPixel(double pixel);

void scaleDisplayObject(DisplayObject& displayObject, double additionalFactor = 1);

} // namespace App
} // namespace tormalo
