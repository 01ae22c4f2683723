#pragma once
/// Asks a returning player, after a won match, for a rating: five stars lead to the store, fewer to a feedback mail.

#include "base/application/Settings.h"
#include "base/tracking/TrackingSignals.h"
#include "base/ui/PanelSignals.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/menu/rateMe/RateMeSignals.h"
#include "platform/Device.h"

namespace tormalo {

namespace RateMePopupConstants {
inline constexpr std::string_view RATE_LOW = "RATE_LOW";
inline constexpr std::string_view RATE_HIGH = "RATE_HIGH";
} // namespace RateMePopupConstants

/// The feedback mail, whose subject ends with the rating. Every part but the address's '@' is percent-encoded, so no
/// setting or text can add fields to the address.
std::string rateMeMailAddress(const Settings& settings, int stars);

/// Five stars in a row; a tap on one rates with it and those left of it.
class RateMeStarView : public BaseUiView {
public:
    RateMeStarView();

    Signal<int> starsChangeSignal;

private:
    std::array<Image*, 5> fullStars_{};
    Subscriptions taps_;
};

class RateMePopupView : public BasicPopupView {
public:
    RateMePopupView();

    int stars = 5;

private:
    Button* rate_;
    Subscription ratingChanged_;
};

/// Only in a later run than the first, once a match was started, until the player rates, and once a run; and only
/// where there is a store to rate the game in.
struct ShowRateMePopupCommand {
    const Settings& settings;
    SessionStatsModel& sessionStats;
    ShowPopupSignal& showPopup;
    TrackEventSignal& trackEvent;

    void execute();
};

struct RateMePopupMediator {
    RateMePopupView& view;
    SessionStatsModel& sessionStats;
    SaveSessionStatsSignal& saveSessionStats;
    TrackEventSignal& trackEvent;
    ShowPopupSignal& showPopup;
    Device& device;
    const Settings& settings;
    Subscriptions subscriptions{};

    void initialize();
    void rate(bool isHigh);
};

} // namespace tormalo
