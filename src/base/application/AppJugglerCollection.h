#pragma once
/// The named clocks on which all tweens, delayed calls and animations run.

#include "framework/tween/Juggler.h"

namespace tormalo {

enum class JugglerType {
    DEFAULT, ///< What belongs to neither of the others, such as the wait for the result screen.
    UI,      ///< Menus, popups and the HUD, which go on moving while a match is paused.
    ENGINE,  ///< A board and its match: paused with the match, and purged when the board is cleared.
};

/// Tweens and delayed calls start on a clock: `juggler(JugglerType::UI).tween(view, 0.2).to(view.alpha, 1)`.
Juggler& juggler(JugglerType type);

/// What concerns all clocks at once.
namespace AppJugglerCollection {

void advanceTime(double seconds);
void pauseAll();
void resumeAll();
void purge();

void remove(const Lifetime& animatable);
void removeTweens(const Lifetime& target);

} // namespace AppJugglerCollection
} // namespace tormalo
