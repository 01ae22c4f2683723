/*
 * Answers a failed rewarded video with a popup that has a single OK button, its texts looked up
 * through Loca when the command runs.
 */
#include "game/ads/GameAdsCommands.h"

#include "base/loca/Loca.h"
#include "game/gui/menu/popup/MessagePopups.h"

namespace tormalo {

void IncentivisedVideoAdFailedCommand::execute() {
    showPopup.dispatch({std::make_shared<OkPopupView>(OkPopupVO{.title = Loca::getString("Error"),
                                                                .text = Loca::getString("Video ad failed to load"),
                                                                .okButtonText = Loca::getString("OK")})});
}

} // namespace tormalo
