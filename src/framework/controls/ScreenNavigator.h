#pragma once
/// Shows one screen at a time.

#include "framework/display/Sprite.h"
#include "framework/tween/Juggler.h"

namespace tormalo {

/// With a slide the new screen pushes the old one out, upwards or downwards.
enum class ScreenTransition { EMPTY, SLIDE_UP, SLIDE_DOWN };

/// The new screen reaches the stage before the old one leaves it. Neither takes touches while they slide.
class ScreenNavigator : public Sprite {
public:
    ScreenNavigator(double screenHeight, Juggler& juggler) : screenHeight_(screenHeight), juggler_(juggler) {}

    /// A slide that is still running ends at once.
    void showScreen(const std::shared_ptr<DisplayObject>& screen, ScreenTransition transition);

protected:
    /// A slide that is running ends at once, since its ends lay where the old screen's edges were.
    void onStageResized() override;

private:
    void endTransition();

    double screenHeight_;
    Juggler& juggler_;
    Lifetime transition_;
};

} // namespace tormalo
