/*
 * Answers questions about the screen from the current Runtime, so each call needs a running game
 * and sees the latest setSize at once.
 */
#include "base/application/App.h"

#include "framework/display/DisplayObject.h"

namespace tormalo::App {

Device& device() {
    return Runtime::current().device;
}

const ConfigStatic& config() {
    return Runtime::current().config;
}

int width() {
    return Runtime::current().screenSize.x;
}

int height() {
    return Runtime::current().screenSize.y;
}

Rect getStageSizeRect() {
    return Rect::between({0, 0}, Runtime::current().screenSize);
}

void setSize(int stageWidth, int stageHeight) {
    Runtime::current().screenSize = {stageWidth, stageHeight};
}

// The smaller ratio wins: a 1920 by 1080 screen and a 960 by 640 design give min(2, 1.6875) =
// 1.6875.
double scaleFactor() {
    return std::min(width() / config().designSize.x, height() / config().designSize.y);
}

int scaledPixel(double pixel) {
    return static_cast<int>(pixel * scaleFactor());
}

void scaleDisplayObject(DisplayObject& displayObject, double additionalFactor) {
    displayObject.setScale(scaleFactor() * additionalFactor);
}

} // namespace tormalo::App
