#pragma once
/// The base of the navigator's screens, and the screens that only show a menu.

#include "base/ui/BaseUiView.h"
#include "base/ui/GuiViewCache.h"

namespace tormalo {

/// Covers the screen and counts in design pixels, so nothing inside it needs scaling. Every showing builds a new one.
class BasicScreen : public BaseUiView {
public:
    BasicScreen() { fillScreen(); }
};

/// Shows a menu that is built anew each time.
template <class Menu>
class MenuScreen : public BasicScreen {
public:
    MenuScreen() { place<Menu>(CENTERED); }
};

/// Shows the run's one menu of its class, which gets a new mediator each time.
template <class Menu>
class CachedMenuScreen : public BasicScreen {
public:
    CachedMenuScreen() { place(GuiViewCache::getCachedView<Menu>(), CENTERED); }
};

} // namespace tormalo
