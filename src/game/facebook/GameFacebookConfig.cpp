/*
 * Raises the blocker when a login starts, hands status changes and login codes to their commands,
 * and gives the views their mediators.
 */
#include "game/facebook/GameFacebookConfig.h"

#include "game/facebook/FacebookLoginCodeView.h"
#include "game/facebook/GameFacebookCommands.h"

namespace tormalo {

void GameFacebookConfig::configure() {
    commands.map<FacebookLoginStartedSignal, ShowUiBlockerCommand>();
    commands.map<FacebookLoginStatusChangedSignal, FacebookLoginStatusChangedCommand>();
    commands.map<FacebookLoginCodeSignal, ShowFacebookLoginCodeCommand>();
    mediators.map<FacebookLoginCodeView, FacebookLoginCodeMediator>();
    // Both buttons share one mediator template, which relies on each view's `visible`,
    // `setFacebookStatus` and `triggered`.
    mediators.map<FacebookConnectOnlyButtonView, FacebookConnectButtonMediator<FacebookConnectOnlyButtonView>>();
    mediators.map<FacebookConnectBigButtonView, FacebookConnectButtonMediator<FacebookConnectBigButtonView>>();
}

} // namespace tormalo
