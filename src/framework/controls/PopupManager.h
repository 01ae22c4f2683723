#pragma once
/// Modal popups, centred above all else on the stage.

#include "framework/display/Stage.h"

namespace tormalo {

/// Each popup lies on a shade of its own that takes all touches. To close one, remove it from its parent.
class PopupManager {
public:
    explicit PopupManager(Stage& stage) : stage_(stage) {}

    double shadeAlpha = 0;
    double scale = 1; ///< Screen pixels for each of a popup's own.

    void addPopup(std::shared_ptr<DisplayObject> popup);

    /// Bottom first.
    std::vector<DisplayObject*> popups() const;

private:
    Stage& stage_;
};

} // namespace tormalo
