#pragma once
/// The advert for our other game, shown once a run on the first arrival at the home screen.

#include "base/application/Settings.h"
#include "base/tracking/TrackingSignals.h"
#include "base/ui/PanelSignals.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "platform/Device.h"

namespace tormalo {

struct CrossPromoPopupVO {};

class CrossPromoPopupView : public BasicPopupView {
public:
    explicit CrossPromoPopupView(CrossPromoPopupVO content);

    const CrossPromoPopupVO vo;
    Signal<> onClickCrossPromo;

private:
    Subscription tapped_;
};

/// Whether this run has shown the advert. Nothing of it is stored.
struct CrossPromoModel {
    bool wasShown = false;
};

/// Without the promoted game's address there is nothing to advertise, and the advert stays away.
struct ShowCrossPromoPopupCommand {
    const ShowMenuScreenVO& screen;
    CrossPromoModel& model;
    const Settings& settings;
    ShowPopupSignal& showPopup;

    void execute();
};

struct CrossPromoPopupMediator {
    CrossPromoPopupView& view;
    TrackEventSignal& trackEvent;
    const SessionStatsModel& sessionStats;
    Device& device;
    const Settings& settings;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo
