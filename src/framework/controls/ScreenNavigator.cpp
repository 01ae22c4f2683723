/*
 * Swaps screens by keeping the old one in front of the child list and the new one at its back.
 * While a slide runs both are there; ending the transition, whether by time, a resize or the next
 * screen, leaves the last child alone at y 0 and touchable.
 */
#include "framework/controls/ScreenNavigator.h"

#include "framework/display/Stage.h"

namespace tormalo {
namespace {

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

void ScreenNavigator::showScreen(const std::shared_ptr<DisplayObject>& screen, ScreenTransition transition) {
    // Leaves at most one child, so that the front one is the screen to slide out.
    endTransition();
    addChild(screen);
    // On reaching the stage the screen may itself have asked for another.
    if (children().back() != screen)
        return;
    if (transition == ScreenTransition::EMPTY || children().size() == 1) {
        endTransition();
        return;
    }
    DisplayObject& oldScreen = *children().front();
    // At a height of 800, sliding up starts the new screen at 800 and sends the old one to -800.
    screen->y = transition == ScreenTransition::SLIDE_UP ? screenHeight_ : -screenHeight_;
    touchable = false;
    juggler_.tween(transition_, SLIDE_SECONDS)
        .to(oldScreen.y, -screen->y)
        .to(screen->y, 0)
        .ease(Easing::EASE_OUT)
        .onComplete([this] { endTransition(); });
}

void ScreenNavigator::onStageResized() {
    screenHeight_ = stage()->localBounds().height;
    endTransition();
}

void ScreenNavigator::endTransition() {
    // The tween has to stop before the screens go, because it moves the old one.
    transition_.renew();
    touchable = true;
    while (children().size() > 1)
        removeChild(*children().front());
    if (!children().empty())
        children().front()->y = 0;
}

} // namespace tormalo
