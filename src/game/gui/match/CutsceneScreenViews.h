#pragma once
/// The banners of a match's moments: the kick-off, a new period and a goal. Each dims the screen and takes every touch
/// while it is up, and goes when its clip has played or a player is selected; the goal banner also goes on a tap.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

/// A clip with a text that fades in and out over it. The clip stands still while the match is paused; the text does
/// not. Its origin is the clip's.
class CutsceneAnimation : public Sprite {
public:
    explicit CutsceneAnimation(std::string_view text, std::function<void()> onComplete = {});
};

/// Reports "TAP_SCREEN" when its clip has played.
class KickOffScreenView : public BaseUiView {
public:
    KickOffScreenView();
};

/// Reports "TAP_SCREEN" when its clip has played.
class StateChangeScreenView : public BaseUiView {
public:
    explicit StateChangeScreenView(std::string_view stateText);
};

/// Shows the score over the clip. Reports "TAP_SCREEN" on a tap anywhere.
class GoalScreenView : public BaseUiView {
public:
    explicit GoalScreenView(std::string_view result);

    Signal<> animationCompleteSignal;

protected:
    void onAddedToStage() override;

private:
    TextField& score_;
};

/// Play begins once the banner has gone, whatever took it away.
struct KickOffScreenMediator {
    KickOffScreenView& view;
    PlayerSelectedSignal& playerSelected;
    KickOffSignal& kickOff;
    Subscriptions subscriptions{};

    void initialize();
    void destroy();
};

/// A match may be left under the shoot-out's banner, whose clip then stops with the board: it goes with the match.
struct StateChangeScreenMediator {
    StateChangeScreenView& view;
    PlayerSelectedSignal& playerSelected;
    EndMatchSignal& endMatch;
    Subscriptions subscriptions{};

    void initialize();
};

/// Play goes on once the banner has gone, whatever took it away.
struct GoalScreenMediator {
    GoalScreenView& view;
    PlayerSelectedSignal& playerSelected;
    AfterGoalCelebrationSignal& afterGoalCelebration;
    Subscriptions subscriptions{};

    void initialize();
    void destroy();
};

} // namespace tormalo
