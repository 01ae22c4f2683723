#pragma once
/// The player's star total against all that can be earned.

#include "base/ui/BaseUiView.h"

namespace tormalo {

class StarCounterView : public BaseUiView {
public:
    StarCounterView();

    void setStars(int stars, int maxStars);

private:
    TextField* label_;
};

} // namespace tormalo
