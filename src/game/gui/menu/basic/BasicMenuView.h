#pragma once
/// The frame of every menu and popup: a panel with a headline and an exit button, which grows into view.

#include "base/ui/BaseUiView.h"

namespace tormalo {

/// As large as its background, whose head band takes the top 66 pixels. Its mediator decides what "BUTTON_EXIT" does,
/// and Escape does the same.
class BasicDialogView : public BaseUiView {
public:
    void setHeadline(std::string_view headline);

protected:
    BasicDialogView(std::string_view backgroundTexture, bool cached);

    void onAddedToStage() override;

private:
    TextField* headline_;
};

/// 800 by 520, shown in the middle of a screen.
class BasicMenuView : public BasicDialogView {
protected:
    explicit BasicMenuView(bool cached = false) : BasicDialogView("dialog_800x520", cached) {}
};

/// 720 by 420, shown once through `ShowPopupSignal` and closed by `removeFromParent`.
class BasicPopupView : public BasicDialogView {
public:
    /// The popup has left the stage, however it was closed.
    Signal<> closed;

protected:
    BasicPopupView() : BasicDialogView("dialog_720x420", false) {}

    void disposeView() override { closed.dispatch(); }
};

} // namespace tormalo
