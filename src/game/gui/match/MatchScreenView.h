#pragma once
/// The screen over the match board: the pause button, the HUD, the match clock and the badge of an active booster.

#include "base/layer/LayerSignals.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"
#include "game/gui/screennavigator/BasicScreen.h"

namespace tormalo {

namespace MatchScreenConstants {
inline constexpr std::string_view BUTTON_PAUSE = "BUTTON_PAUSE";
} // namespace MatchScreenConstants

class TextField;

/// It has no background, so the board shows through and a tap on an empty place reaches it. Its menus stay hidden until
/// the match starts, so that nothing can pause the choice of a booster.
class MatchScreenView : public BasicScreen {
public:
    MatchScreenView();

    void hideMenus();
    void showMenus();
    void hidePauseButton();

    /// Without a booster there is no badge.
    void setActiveBooster(std::optional<BoosterEnum> booster);

    void setTimeCount(std::string_view timeString);

private:
    Button& pauseButton_;
    DisplayObject& topBar_;
    TextField* timeText_ = nullptr; ///< Made by the first time count: a match that starts on penalties has no clock.
};

/// Hides the whole screen while the game is paused or a cutscene runs: the last of those signals decides. There is no
/// pause once the result stands, as leaving through the pause menu would turn it into a defeat.
struct MatchScreenMediator {
    MatchScreenView& view;
    const MatchModel& match;
    const PenaltyShootOutModel& shootOut;
    const BoosterModel& boosters;
    AddToLayerSignal& addToLayer;
    StartMatchSignal& startMatch;
    TimeCountChangedSignal& timeCountChanged;
    PauseGameSignal& pauseGame;
    ResumeGameSignal& resumeGame;
    CutsceneStateChangedSignal& cutsceneStateChanged;
    MatchStateChangedSignal& matchStateChanged;
    ShootDonePenaltyShootOutSignal& penaltyShootDone;
    Subscriptions subscriptions{};

    void initialize();
    void pause();

private:
    bool isDecided() const;
    void hidePauseIfDecided();
};

} // namespace tormalo
