#pragma once
/// Modal popups, centred above all else on the stage.

#include "framework/display/Stage.h"

namespace tormalo {

/// Each popup lies on a shade of its own that takes all touches. To close one, remove it from its parent.
class PopupManager {
public:
    explicit PopupManager(Stage& stage) : stage_(stage) {}

    double shadeAlpha = 0;

    /// Screen pixels for each of a popup's own.
    double scale() const { return scale_; }

    /// Also lays the open popups out again for the stage's size.
    void setScale(double scale);

    void addPopup(std::shared_ptr<DisplayObject> popup);

    /// Bottom first.
    std::vector<DisplayObject*> popups() const;

private:
    Stage& stage_;
    double scale_ = 1;
};

} // namespace tormalo
