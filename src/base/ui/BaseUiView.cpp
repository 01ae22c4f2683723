/*
 * Turns the triggers of registered buttons into named dispatches on one signal, which `onButton`
 * filters by name, and touches into click sounds. Buttons are held weakly, so one may die before
 * the view. In a view that is not cached both paths end with its first removal from the stage.
 */
#include "base/ui/BaseUiView.h"

#include "base/application/App.h"
#include "base/sound/Sounds.h"

namespace tormalo {
namespace {

// The search starts with the object itself and gives null when no view lies above it.
const BaseUiView* nearestView(const DisplayObject* object) {
    while (object && !dynamic_cast<const BaseUiView*>(object))
        object = object->parent();
    return static_cast<const BaseUiView*>(object);
}

} // namespace

BaseUiView::BaseUiView(bool cached) : isCached(cached) {
    subscriptions_ += touched.connect([this](const Touch& touch) { playClick(touch); });
}

Subscription BaseUiView::onButton(std::string_view buttonName, std::function<void()> callback) {
    return onButtonTriggered.connect(
        [wanted = std::string(buttonName), callback = std::move(callback)](std::string_view triggered) {
            if (triggered == wanted)
                callback();
        });
}

void BaseUiView::setButtonVisible(std::string_view buttonName, bool isVisible) {
    for (const auto& registered : buttons_)
        if (const auto button = registered.lock(); button && button->name == buttonName)
            button->visible = isVisible;
}

void BaseUiView::fillScreen() {
    fillsScreen_ = true;
    App::scaleDisplayObject(*this);
    // At a scale factor of 2, a stage 1920 wide gives a view 960 wide.
    size = App::getStageSizeRect().size() / App::scaleFactor();
}

void BaseUiView::registerButton(TapArea& button) {
    // The button must already belong to a shared pointer; otherwise this entry is empty and
    // `setButtonVisible` never finds it.
    buttons_.push_back(button.weak_from_this());
    subscriptions_ += button.triggered.connect([this, &button] {
        if (isLive())
            onButtonTriggered.dispatch(button.name);
    });
}

/// Views nest, and only the one nearest to the button clicks.
void BaseUiView::playClick(const Touch& touch) const {
    const auto* button = dynamic_cast<const Button*>(touch.target);
    if (touch.phase == TouchPhase::BEGAN && button && button->isPressed() && isLive() && nearestView(button) == this)
        Sounds::playButtonSound();
}

void BaseUiView::onStageResized() {
    if (!fillsScreen_)
        return;
    fillScreen();
    onScreenResized();
}

void BaseUiView::onRemovedFromStage() {
    // Set first, so that a button triggered from within `disposeView` is already silent.
    hasLeftStage_ = true;
    disposeView();
}

} // namespace tormalo
