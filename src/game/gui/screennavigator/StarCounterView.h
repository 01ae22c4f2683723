#pragma once
/// The player's star total against all that can be earned.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/stars/StarsSignals.h"

namespace tormalo {

class StarCounterView : public BaseUiView {
public:
    StarCounterView();

    void setStars(int stars, int maxStars);

protected:
    void onAddedToStage() override;

private:
    /// Now and then a glint runs over the star, in a rhythm that never quite repeats.
    void glintLater();

    TextField* label_;
    DisplayObject* glint_;
    int glints_ = 0;
};

struct StarCounterMediator {
    StarCounterView& view;
    const StarsModel& stars;
    StarsUpdatedSignal& starsUpdated;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
