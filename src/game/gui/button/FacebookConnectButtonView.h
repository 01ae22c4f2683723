#pragma once
/// The two buttons that log in to the social network. Their mediator hears them, so no view registers them.

#include "framework/controls/Button.h"

namespace tormalo {

namespace FacebookButtonConstants {
inline constexpr std::string_view BUTTON_FACEBOOK = "BUTTON_FACEBOOK";
} // namespace FacebookButtonConstants

class IFacebookConnectButtonView : public Button {
public:
    virtual void setFacebookStatus(bool isConnected) = 0;

protected:
    explicit IFacebookConnectButtonView(std::string_view skin);
};

/// Hides once the player is logged in.
class FacebookConnectOnlyButtonView : public IFacebookConnectButtonView {
public:
    FacebookConnectOnlyButtonView();

    void setFacebookStatus(bool isConnected) override { visible = !isConnected; }
};

/// Also logs out.
class FacebookConnectBigButtonView : public IFacebookConnectButtonView {
public:
    FacebookConnectBigButtonView();

    void setFacebookStatus(bool isConnected) override;
};

} // namespace tormalo
