/*
 * Starts the entrance tweens of the menus and cuts the time of the same UI juggler into the steps
 * of their idle motion.
 */
#include "game/gui/animation/GuiAnimationHelper.h"

#include "base/application/AppJugglerCollection.h"

namespace tormalo::GuiAnimationHelper {
namespace {

constexpr double OPEN_SECONDS = 0.2;
constexpr double IDLE_BEATS_PER_SECOND = 1 / IDLE_BEAT_SECONDS;

} // namespace

void openMenuAnimation(DisplayObject& displayObject) {
    // The tween is given end values only, so the start has to be set before it.
    displayObject.setScale(0);
    juggler(JugglerType::UI)
        .tween(displayObject, OPEN_SECONDS)
        .to(displayObject.scaleX, 1)
        .to(displayObject.scaleY, 1)
        .ease(Easing::EASE_OUT);
}

void fadeInAnimation(DisplayObject& displayObject, double seconds) {
    displayObject.alpha = 0;
    juggler(JugglerType::UI).tween(displayObject, seconds).to(displayObject.alpha, 1).ease(Easing::EASE_OUT);
}

// Rounds the time down to a whole beat: at 7.5 beats a second, 0.3 s is 2.25 beats, which floors
// to 2 and returns about 0.267 s.
double idleBeat() {
    return std::floor(juggler(JugglerType::UI).elapsed() * IDLE_BEATS_PER_SECOND) / IDLE_BEATS_PER_SECOND;
}

double slowIdleBeat() {
    constexpr double SLOW_BEATS_PER_SECOND = IDLE_BEATS_PER_SECOND / 2;
    return std::floor(juggler(JugglerType::UI).elapsed() * SLOW_BEATS_PER_SECOND) / SLOW_BEATS_PER_SECOND;
}

} // namespace tormalo::GuiAnimationHelper
