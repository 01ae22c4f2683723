/*
 * Two commands each decide whether a warning about saves is due and, if so, dispatch an OK popup
 * with localized texts through showPopup. They share a SavesLostModel, whose two flags keep each
 * warning to one showing per model.
 */
#include "game/gui/menu/popup/SavesLostPopup.h"

#include "base/loca/Loca.h"
#include "game/gui/menu/popup/MessagePopups.h"

namespace tormalo {

void ShowSavesLostPopupCommand::execute() {
    // std::exchange comes last: while no save is lost, the test stops before it and the flag stays
    // unset for a later run.
    if (!storage.hasLostASave() || std::exchange(model.wasTold, true))
        return;
    showPopup.dispatch({std::make_shared<OkPopupView>(OkPopupVO{.title = Loca::getString("SAVES_LOST_TITLE"),
                                                                .text = Loca::getString("SAVES_LOST_TEXT"),
                                                                .okButtonText = Loca::getString("OK")})});
}

void ShowSavesDamagedPopupCommand::execute() {
    const std::optional<std::string> place = storage.keptAside();
    // With 0 server stars nothing counts as restored, even if localStars is 0 too. 12 on the
    // server against 10 here does.
    const bool isRestored = backend.serverStars > 0 && backend.serverStars >= backend.localStars;
    // A missing place returns here, so *place below has a value.
    if (!place || isRestored || std::exchange(model.wasToldOfDamage, true))
        return;
    showPopup.dispatch({std::make_shared<OkPopupView>(OkPopupVO{.title = Loca::getString("SAVES_DAMAGED_TITLE"),
                                                                .text = Loca::getString("SAVES_DAMAGED_TEXT", *place),
                                                                .okButtonText = Loca::getString("OK")})});
}

} // namespace tormalo
