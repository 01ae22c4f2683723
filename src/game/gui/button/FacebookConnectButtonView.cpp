/*
 * Builds both connect buttons from one style with an icon, and words the big one by the login
 * state.
 */
#include "game/gui/button/FacebookConnectButtonView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

ButtonStyle styleWith(std::string_view skin) {
    auto style = ButtonStyleProviderFactory::getTextButtonFunctionStyleProvider(skin, 25, FontNames::KOMIKA_WHITE);
    style.icon = &Assets::texture("icon_facebook");
    return style;
}

std::string labelWhen(bool isConnected) {
    return Loca::getString(isConnected ? "FACEBOOK_DISCONNECT" : "FACEBOOK_CONNECT");
}

} // namespace

// The label starts as logged out, since the login state is not passed in. It stays so until
// `setFacebookStatus` is called, which this constructor cannot do because the method is still pure
// virtual here.
IFacebookConnectButtonView::IFacebookConnectButtonView(std::string_view skin)
    : Button(FacebookButtonConstants::BUTTON_FACEBOOK, styleWith(skin), labelWhen(false)) {}

FacebookConnectOnlyButtonView::FacebookConnectOnlyButtonView() : IFacebookConnectButtonView(Skins::FACEBOOK_SMALL) {}

FacebookConnectBigButtonView::FacebookConnectBigButtonView() : IFacebookConnectButtonView(Skins::BLUE) {}

void FacebookConnectBigButtonView::setFacebookStatus(bool isConnected) {
    setLabel(labelWhen(isConnected));
}

} // namespace tormalo
