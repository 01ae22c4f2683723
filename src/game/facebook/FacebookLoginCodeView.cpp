#include "game/facebook/FacebookLoginCodeView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {

FacebookLoginCodeView::FacebookLoginCodeView(const FacebookLoginCodeVO& code) {
    setHeadline(code.address);
    place(makeLabel(code.userCode, 72, {.width = 600, .untrusted = true}, FontNames::KOMIKA_GOLD), CENTERED);
}

FacebookLoginCodeScreen::FacebookLoginCodeScreen(const FacebookLoginCodeVO& code) {
    fillScreen();
    place<FacebookLoginCodeView>(CENTERED, code);
}

void ShowFacebookLoginCodeCommand::execute() {
    addToLayer.dispatch({LayerConstants::BLOCKER, std::make_shared<FacebookLoginCodeScreen>(code)});
}

void FacebookLoginCodeMediator::initialize() {
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { facebook.cancelLogin(); });
}

} // namespace tormalo
