#pragma once
/// The players' star totals in three boards: the world's, the social network's and the friends'.

#include "base/facebook/FacebookService.h"
#include "game/backend/BackendSyncCommands.h"
#include "game/gui/blocker/UiBlocker.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/menu/leaderboard/LeaderboardItemViews.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

class List;

namespace LeaderboardMenuConstants {
inline constexpr std::string_view BUTTON_GLOBAL = "BUTTON_GLOBAL";
inline constexpr std::string_view BUTTON_SOCIAL = "BUTTON_SOCIAL";
inline constexpr std::string_view BUTTON_FRIENDS = "BUTTON_FRIENDS";
inline constexpr std::string_view BUTTON_INVITE = "BUTTON_INVITE";
inline constexpr std::string_view BUTTON_REFRESH = "BUTTON_REFRESH";
} // namespace LeaderboardMenuConstants

enum class LeaderboardViewState {
    STATE_LOADING,
    STATE_LOADING_FAILED,
    STATE_NO_CONNECTION,
    STATE_SHOW_SCORES,
    STATE_SHOW_SCORES_GLOBAL
};

class LeaderboardMenuView : public BasicMenuView {
public:
    LeaderboardMenuView();

    void setViewState(LeaderboardViewState state);
    /// Without the social network only the world's board is offered, and nothing asks for a login.
    void leaveOutSocialNetwork();
    void addTop3(const std::vector<LeaderboardItemVO>& items);
    /// -1 asks for no scrolling.
    void addMainListData(const std::vector<LeaderboardItemVO>& items, int myIndex);
    Signal<> frameEntered;

protected:
    void onAddedToStage() override;

private:
    ToggleGroup tabs_;
    std::vector<Button*> tabButtons_;
    bool hasSocialNetwork_ = true;
    LayoutGroup* messageArea_;
    TextField* message_;
    /// Holds the connect button, which its own mediator shows and hides by the login.
    LayoutGroup* connectSlot_;
    /// In place of the invitation while the player is not logged in.
    LayoutGroup* boardConnectSlot_ = nullptr;
    LayoutGroup* boardArea_;
    std::array<LeaderboardTop3ItemView*, 3> podium_{};
    List* list_;
    Box* emptyListNote_;
    Subscription frames_;
};

using LeaderboardScreen = MenuScreen<LeaderboardMenuView>;

struct LeaderboardMenuMediator {
    LeaderboardMenuView& view;
    PlayFabService& backend;
    FacebookService& facebook;
    const FacebookModel& facebookModel;
    const StarsModel& stars;
    const Settings& settings;
    LeaderboardUpdatedSignal& leaderboardUpdated;
    BackendErrorSignal& backendError;
    BackendDataInitializedSignal& backendDataInitialized;
    FacebookLoginStatusChangedSignal& loginStatusChanged;
    FacebookLoginStartedSignal& loginStarted;
    ShowUiBlockerSignal& showUiBlocker;
    HideUiBlockerSignal& hideUiBlocker;
    ShowLastMenuScreenSignal& showLastMenuScreen;
    Subscriptions subscriptions{};
    LeaderboardType leaderboardType = LeaderboardType::TYPE_GLOBAL;
    std::optional<LeaderboardType> delayedFunction{};
    bool isWaitingForBoard = false;

    void initialize();
    void selectTab(LeaderboardType type);
    void refreshLeaderboardData();
    void loadLeaderBoard();
    void onLeaderboardUpdated(const PlayFabLeaderboard& board);
    void loadingFailed();
    LeaderboardItemVO buildLeaderboardItemVO(const PlayerLeaderboardEntry& entry,
                                             const PlayFabLeaderboard& board) const;
};

} // namespace tormalo
