#include "game/facebook/GameFacebookConfig.h"

#include "game/facebook/GameFacebookCommands.h"

namespace tormalo {

void GameFacebookConfig::configure() {
    commands.map<FacebookLoginStartedSignal, ShowUiBlockerCommand>();
    commands.map<FacebookLoginStatusChangedSignal, FacebookLoginStatusChangedCommand>();
    mediators.map<FacebookConnectOnlyButtonView, FacebookConnectButtonMediator<FacebookConnectOnlyButtonView>>();
    mediators.map<FacebookConnectBigButtonView, FacebookConnectButtonMediator<FacebookConnectBigButtonView>>();
}

} // namespace tormalo
