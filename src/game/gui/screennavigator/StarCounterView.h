#pragma once
/// The player's star total against all that can be earned.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/stars/StarsSignals.h"

namespace tormalo {

/// Now and then a glint runs over its star, on the menus' idle beat, in a rhythm that never quite repeats.
class StarCounterView : public BaseUiView, public Animatable {
public:
    StarCounterView();

    void setStars(int stars, int maxStars);

    void advanceTime(double seconds) override;

private:
    TextField* label_;
    DisplayObject* glint_;
    double nextGlint_;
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
