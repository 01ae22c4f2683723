#pragma once
/// The choice of a booster before a match that was granted one, and the badge that shows it during the match.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/booster/BoosterModel.h"

namespace tormalo {

/// The booster's medal with what it does.
class ActiveBoosterView : public BaseUiView {
public:
    explicit ActiveBoosterView(BoosterEnum booster);

    const BoosterEnum boosterEnum;
};

/// "+20% ..." for a booster.
std::string boosterBonusText(BoosterEnum booster);

} // namespace tormalo
