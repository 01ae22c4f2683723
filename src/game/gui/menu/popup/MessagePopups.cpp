/*
 * Builds the message popups with one answer or two and closes them when a button is pressed. The
 * views create labels and buttons from the content they are given and keep it in vo, where the
 * mediators find the callbacks to hand to closeOn().
 */
#include "game/gui/menu/popup/MessagePopups.h"

#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

// With buttons 326 wide, each reaches from 5 to 331 on its side of the middle.
constexpr double ANSWER_OFFSET = 168;

// Runs the action while the popup is still in place, then removes it. An empty action is skipped,
// so the popup just closes.
Subscription closeOn(BaseUiView& popup, std::string_view button, PopupAction action = {}) {
    return popup.onButton(button, [&popup, action = std::move(action)] {
        if (action)
            action();
        popup.removeFromParent();
    });
}

} // namespace

MessagePopupView::MessagePopupView(std::string_view title, std::string_view text) {
    setHeadline(title);
    place(makeLabel(text, 30, {.width = 640, .height = 230, .wrap = true}, FontNames::KOMIKA_TEXT_WHITE),
          {.centerX = 0, .centerY = -14});
}

void MessagePopupView::addAnswer(std::string_view button, std::string_view label, std::string_view skin,
                                 double centerX) {
    addButton(makeTextButton(button, label, skin, 30), {.centerX = centerX, .bottom = 26}).setWidth(326);
}

// The base class is initialised before vo, so content is still whole when its title and text are
// read; afterwards only vo may be used.
OkPopupView::OkPopupView(OkPopupVO content) : MessagePopupView(content.title, content.text), vo(std::move(content)) {
    addAnswer(OkPopupConstants::OK, vo.okButtonText, Skins::GREEN, 0);
}

void OkPopupMediator::initialize() {
    subscriptions += closeOn(view, OkPopupConstants::OK, view.vo.onOkCallback);
    subscriptions += closeOn(view, BasicMenuConstants::BUTTON_EXIT);
}

YesNoPopupView::YesNoPopupView(YesNoPopupVO content)
    : MessagePopupView(content.title, content.text), vo(std::move(content)) {
    addAnswer(YesNoPopupConstants::YES, vo.yesButtonText, vo.yesButtonAsset, ANSWER_OFFSET);
    addAnswer(YesNoPopupConstants::NO, vo.noButtonText, vo.noButtonAsset, -ANSWER_OFFSET);
}

void YesNoPopupMediator::initialize() {
    subscriptions += closeOn(view, YesNoPopupConstants::YES, view.vo.onYesCallback);
    subscriptions += closeOn(view, YesNoPopupConstants::NO, view.vo.onNoCallback);
    // Exit counts as neither answer: no callback runs.
    subscriptions += closeOn(view, BasicMenuConstants::BUTTON_EXIT);
}

} // namespace tormalo
