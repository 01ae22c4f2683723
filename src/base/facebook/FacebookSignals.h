#pragma once
/// The course of a login to the social network.

#include "framework/context/Signal.h"

#include <string>

namespace tormalo {

struct FacebookLoginStartedSignal : Signal<> {};

/// What the player must type, and on which page, to confirm the login.
struct FacebookLoginCodeVO {
    std::string userCode;
    std::string address;
};
struct FacebookLoginCodeSignal : Signal<FacebookLoginCodeVO> {};

enum class FacebookLoginStatus {
    FACEBOOK_LOGGED_IN,
    FACEBOOK_LOGGED_OUT,
    FACEBOOK_LOGIN_CANCELLED,
    FACEBOOK_LOGIN_FAILED,
};
struct FacebookLoginStatusChangedSignal : Signal<FacebookLoginStatus> {};

} // namespace tormalo
