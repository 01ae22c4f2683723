#pragma once
/// The menu over a paused match: go on, or leave after a question.

#include "base/ui/BaseUiView.h"
#include "base/ui/PanelSignals.h"
#include "game/gameplay/match/MatchModel.h"

namespace tormalo {

namespace PauseMenuConstants {
inline constexpr std::string_view BUTTON_RESUME = "BUTTON_RESUME";
inline constexpr std::string_view BUTTON_EXIT = "BUTTON_EXIT";
} // namespace PauseMenuConstants

/// The menu on a shade over the whole screen, for the layer "UI".
class PauseMenuScreenView : public BaseUiView {
public:
    PauseMenuScreenView();
};

class PauseMenuView : public BaseUiView {
public:
    PauseMenuView();

protected:
    void onAddedToStage() override;
};

/// The menu and its question go as soon as the match is resumed or ended, whoever does that.
struct PauseMenuMediator {
    PauseMenuView& view;
    const MatchModel& match;
    ResumeGameSignal& resumeGame;
    EndMatchSignal& endMatch;
    ShowPopupSignal& showPopup;
    Subscriptions subscriptions{};

    std::weak_ptr<DisplayObject> question{};

    void initialize();
    void askToExit();
    void close();
};

} // namespace tormalo
