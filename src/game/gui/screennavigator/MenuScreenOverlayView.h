#pragma once
/// The logo, title, star counter and buttons that stay in place above the home and history screens.

#include "base/social/SocialService.h"
#include "base/ui/BaseUiView.h"
#include "base/ui/PanelSignals.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

namespace MenuScreenOverlayConstants {
inline constexpr std::string_view BUTTON_BACK = "BUTTON_BACK";
inline constexpr std::string_view BUTTON_OPTIONS = "BUTTON_OPTIONS";
inline constexpr std::string_view BUTTON_MISSIONS = "BUTTON_MISSIONS";
inline constexpr std::string_view BUTTON_LEADERBOARD = "BUTTON_LEADERBOARD";
inline constexpr std::string_view BUTTON_SHARE = "BUTTON_SHARE";
} // namespace MenuScreenOverlayConstants

class MenuScreenOverlayView : public BaseUiView {
public:
    MenuScreenOverlayView();

    std::optional<ScreenConstants> activeScreenID;

    void onScreenChange(ScreenConstants id);
    /// The top of a popup would cover it in part.
    void setTitleVisible(bool visible) { title_.visible = visible; }

private:
    LayoutGroup& menu_; ///< All but the back button and the star counter.
    TextField& title_;
};

struct MenuScreenOverlayMediator {
    MenuScreenOverlayView& view;
    ShowMenuScreenSignal& showMenuScreen;
    DestroyHistoryModeDetailScreenSignal& destroyHistoryModeDetailScreen;
    ShowPopupSignal& showPopup;
    SocialService& social;
    const Settings& settings;
    Subscriptions subscriptions{};
    int openPopups = 0;

    void initialize();
    void goBack();
    void share();
};

} // namespace tormalo
