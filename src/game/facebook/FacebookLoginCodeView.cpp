#include "game/facebook/FacebookLoginCodeView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {

FacebookLoginCodeView::FacebookLoginCodeView(const FacebookLoginCodeVO& code) {
    // The address heads the dialog, the line below it says what to do there, and the code stands on its plate under
    // both, where it reads as the thing to type.
    setHeadline(code.address);
    place(makeLocaLabel("FACEBOOK_LOGIN_CODE_TEXT", 28, {.width = 520, .height = 76, .wrap = true},
                        FontNames::KOMIKA_TEXT_WHITE),
          {.centerX = 0, .centerY = -40});
    const Anchor codeAt{.centerX = 0, .centerY = 92};
    place(makePlate({420, 112}), codeAt);
    place(makeLabel(code.userCode, 72, {.width = 380, .untrusted = true}, FontNames::KOMIKA_GOLD), codeAt);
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
