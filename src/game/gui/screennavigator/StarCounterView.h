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

private:
    TextField* label_;
};

struct StarCounterMediator {
    StarCounterView& view;
    const StarsModel& stars;
    StarsUpdatedSignal& starsUpdated;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
