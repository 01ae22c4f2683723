#pragma once
/// The choice of a booster before a match that was granted one, and the badge that shows it during the match.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/booster/BoosterModel.h"

namespace tormalo {

class Image;
class Spriter;
class TextField;

/// A ball that hides a booster until it is tapped, and then turns into its medal.
class BoosterElementView : public TapArea {
public:
    BoosterElementView(BoosterEnum booster, std::string_view controlName);

    const BoosterEnum boosterEnum;

    Signal<BoosterEnum> onSelectSignal;
    Signal<> onRevealCompleteSignal;

    void enable();
    /// The ball fades, and takes no more taps.
    void disable();

private:
    void reveal();

    Image& medal_;
    Spriter& clip_;
    Image& unknownBall_;
    Subscription tapped_;
};

/// Three hidden boosters in an order that changes each time. Only the first tap counts, and there is no way out
/// without one.
class SelectBoosterView : public BaseUiView {
public:
    SelectBoosterView();

    std::optional<BoosterEnum> selectedBooster;

    /// Once, when the pick has been revealed.
    Signal<BoosterEnum> onSelectBoosterSignal;

private:
    void onSelect(BoosterEnum booster);
    void onRevealComplete();

    std::vector<BoosterElementView*> elements_;
    Subscriptions listening_;
    TextField& prompt_;
    TextField& title_;
    TextField& bonus_;
};

/// The pick becomes the match's booster a moment after it has been revealed, which starts the match.
struct SelectBoosterMediator {
    SelectBoosterView& view;
    BoosterModel& boosters;
    Subscriptions subscriptions{};

    void initialize();
};

/// The booster's medal with what it does.
class ActiveBoosterView : public BaseUiView {
public:
    explicit ActiveBoosterView(BoosterEnum booster);

    const BoosterEnum boosterEnum;
};

/// "+20% ..." for a booster.
std::string boosterBonusText(BoosterEnum booster);

} // namespace tormalo
