#pragma once
/// Holds the screens, with the lawn behind them and the menu overlay in front, for the whole run.

#include "base/ui/BaseUiView.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

class MenuScreenOverlayView;

/// The lawn and its vignette, covering the screen, in screen pixels.
std::shared_ptr<Sprite> makeMenuBackground();

class MenuScreenContainerView : public BaseUiView {
public:
    MenuScreenContainerView();

    template <class Screen>
    void addScreen(ScreenConstants id) {
        factories_[id] = [](const ScreenProperties& properties) -> std::shared_ptr<DisplayObject> {
            if constexpr (std::is_constructible_v<Screen, const ScreenProperties&>)
                return std::make_shared<Screen>(properties);
            else
                return std::make_shared<Screen>();
        };
    }

    void showScreen(const ShowMenuScreenVO& request);
    bool hasScreen(ScreenConstants id) const { return factories_.contains(id); }

    /// None until the first screen is shown.
    std::optional<ScreenConstants> activeScreenID() const { return activeScreenID_; }

private:
    void onScreenChange(ScreenConstants id);

    Sprite& background_;
    ScreenNavigator& screenNavigator_;
    MenuScreenOverlayView& overlay_;
    std::map<ScreenConstants, std::shared_ptr<DisplayObject> (*)(const ScreenProperties&)> factories_;
    std::optional<ScreenConstants> activeScreenID_;
};

struct MenuScreenContainerMediator {
    MenuScreenContainerView& view;
    ShowMenuScreenSignal& showMenuScreen;
    ShowLastMenuScreenSignal& showLastMenuScreen;
    Subscriptions subscriptions{};

    ScreenConstants lastScreenId = ScreenConstants::HOME;

    /// Going back to a screen gives it the properties of its latest request.
    std::map<ScreenConstants, ScreenProperties> properties{};

    void initialize();
    void show(const ShowMenuScreenVO& request);
};

} // namespace tormalo
