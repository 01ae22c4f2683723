#pragma once
/// The base of screens, menus, popups and the parts of the HUD.

#include "framework/controls/Button.h"

namespace tormalo {

/// A view builds its controls in its constructor and reports every press by the button's name; its mediator decides
/// what a name does. Views count in design pixels: screens and popups are scaled for them, and a view that goes
/// straight onto a layer calls `fillScreen`.
class BaseUiView : public LayoutGroup {
public:
    /// A view that is not cached is meant for one showing, and is silent once it has left the stage.
    explicit BaseUiView(bool cached = false);

    const bool isCached;
    Signal<std::string_view> onButtonTriggered;

    /// Listens to the buttons of one name.
    Subscription onButton(std::string_view buttonName, std::function<void()> callback);

    /// These concern every registered button of that name.
    void setButtonVisible(std::string_view buttonName, bool isVisible);
    void showButton(std::string_view buttonName) { setButtonVisible(buttonName, true); }
    void hideButton(std::string_view buttonName) { setButtonVisible(buttonName, false); }

protected:
    /// Scales the view by the app's scale factor and gives it the screen's size in design pixels: 960 by 640, and more
    /// along one side where the screen has another shape. The view does so again whenever the screen changes.
    void fillScreen();

    /// Runs when a view that fills the screen has taken its new size, for what its anchors do not place.
    virtual void onScreenResized() {}

    /// Registers a button, or any other tap area, that lies somewhere inside the view.
    template <class T>
    T& addButton(T& button) {
        registerButton(button);
        return button;
    }

    /// Places a new button in the view and registers it.
    template <class T>
    T& addButton(std::shared_ptr<T> button, const Anchor& anchor = {}) {
        return addButton(place(std::move(button), anchor));
    }

    /// Runs each time the view has left the stage.
    virtual void disposeView() {}

private:
    bool isLive() const { return isCached || !hasLeftStage_; }
    void registerButton(TapArea& button);
    void playClick(const Touch& touch) const;
    void onRemovedFromStage() final;
    void onStageResized() final;

    std::vector<std::weak_ptr<DisplayObject>> buttons_;
    Subscriptions subscriptions_;
    bool hasLeftStage_ = false;
    bool fillsScreen_ = false;
};

} // namespace tormalo
