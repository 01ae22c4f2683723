#pragma once
/// The ball while it lies free or flies. A figure that holds it draws its own.

#include "framework/display/Sprite.h"

namespace tormalo {

/// Shows the ball in the middle of a cell's tile.
class BallView : public Sprite {
public:
    BallView();

    /// Both end a running fade. A fade starts from the opposite state, whatever was shown before.
    void show(bool instant = true) { turnTo(1, instant); }
    void hide(bool instant = true) { turnTo(0, instant); }

private:
    void turnTo(double opacity, bool instant);
};

} // namespace tormalo
