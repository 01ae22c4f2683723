#include "game/gui/menu/popup/SavesLostPopup.h"

#include "base/loca/Loca.h"
#include "game/gui/menu/popup/MessagePopups.h"

namespace tormalo {

void ShowSavesLostPopupCommand::execute() {
    if (!storage.hasLostASave() || std::exchange(model.wasTold, true))
        return;
    showPopup.dispatch({std::make_shared<OkPopupView>(OkPopupVO{.title = Loca::getString("SAVES_LOST_TITLE"),
                                                                .text = Loca::getString("SAVES_LOST_TEXT"),
                                                                .okButtonText = Loca::getString("OK")})});
}

} // namespace tormalo
