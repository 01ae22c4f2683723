#pragma once
/// The code that the player types on the social network's page to let the game in, above the blocker while the game
/// waits for it. Its exit button cancels the login.

#include "base/facebook/FacebookService.h"
#include "base/layer/LayerSignals.h"
#include "game/gui/menu/basic/BasicMenuView.h"

namespace tormalo {

class FacebookLoginCodeView : public BasicPopupView {
public:
    explicit FacebookLoginCodeView(const FacebookLoginCodeVO& code);
};

/// Holds the dialog in the middle of the screen.
class FacebookLoginCodeScreen : public BaseUiView {
public:
    explicit FacebookLoginCodeScreen(const FacebookLoginCodeVO& code);
};

/// On the blocker's layer, so that both go when the login has ended.
struct ShowFacebookLoginCodeCommand {
    const FacebookLoginCodeVO& code;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct FacebookLoginCodeMediator {
    FacebookLoginCodeView& view;
    FacebookService& facebook;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
