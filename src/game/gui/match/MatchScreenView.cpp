#include "game/gui/match/MatchScreenView.h"

#include "game/gui/GuiKit.h"
#include "game/gui/match/BoosterViews.h"
#include "game/gui/match/MatchHudBars.h"
#include "game/gui/match/MissionAchievedView.h"
#include "game/gui/match/PenaltyShootOutBarView.h"
#include "game/gui/menu/pause/PauseMenuView.h"

namespace tormalo {

using namespace MatchScreenConstants;

namespace {

/// The plate is cut down to the longest clock, "120. Min.", so that it keeps to the corner beside the tutorial's
/// hints.
constexpr Point CLOCK_PLATE{116, 50};
constexpr double CLOCK_TEXT_WIDTH = 96;

/// The shoot-out's strips float, unlike the tabs of the bars, so their rims and the kicking side's glow stay clear of
/// the screen's edge.
constexpr double SHOOT_OUT_BAR_BOTTOM = 8;

} // namespace

MatchScreenView::MatchScreenView()
    : pauseButton_(addButton(makeIconButton(BUTTON_PAUSE, "icon_pause"), {.left = 10, .top = 10})),
      topBar_(place<MatchTopBarView>({.centerX = 0, .top = 0})) {
    // Escape pauses, and in the pause menu it resumes.
    pauseButton_.isWayBack = true;
    place<MatchBottomBarPlayerDetailView>({.centerX = 0, .bottom = 0}).visible = false;
    // Its mediator shows it during a shoot-out.
    place<PenaltyShootOutBarView>({.centerX = 0, .bottom = SHOOT_OUT_BAR_BOTTOM}).visible = false;
    place<MissionAchievedView>(FILLING);
    hideMenus();
}

void MatchScreenView::hideMenus() {
    pauseButton_.visible = false;
    topBar_.visible = false;
}

void MatchScreenView::showMenus() {
    pauseButton_.visible = true;
    topBar_.visible = true;
}

void MatchScreenView::hidePauseButton() {
    pauseButton_.visible = false;
}

void MatchScreenView::setActiveBooster(std::optional<BoosterEnum> booster) {
    if (booster)
        place<ActiveBoosterView>({.right = 5, .bottom = 5}, *booster);
}

void MatchScreenView::setTimeCount(std::string_view timeString) {
    if (!timeText_) {
        // The crowd behind would swallow bare lettering, so the clock stands on a plate as the star count does.
        LayoutGroup& clock = place<LayoutGroup>({.right = 4, .top = 4});
        clock.touchable = false;
        clock.add(makePlate(CLOCK_PLATE));
        timeText_ = &clock.place(makeLabel({}, 25, {.width = CLOCK_TEXT_WIDTH}), {.centerX = 0, .centerY = -1});
    }
    timeText_->setText(timeString);
}

void MatchScreenMediator::initialize() {
    subscriptions += view.onButton(BUTTON_PAUSE, [this] { pause(); });
    subscriptions += startMatch.connect([this](const MatchVO&) {
        view.setActiveBooster(boosters.activeBooster);
        view.showMenus();
    });
    subscriptions += timeCountChanged.connect([this](int) { view.setTimeCount(match.getTimeString()); });
    subscriptions += pauseGame.connect([this] { view.visible = false; });
    subscriptions += resumeGame.connect([this] { view.visible = true; });
    subscriptions += cutsceneStateChanged.connect([this](bool isCutscene) { view.visible = !isCutscene; });
    subscriptions += matchStateChanged.connect([this](MatchStateEnum) { hidePauseIfDecided(); });
    subscriptions += penaltyShootDone.connect([this](const ShootDonePenaltyShootOutVO&) { hidePauseIfDecided(); });
}

void MatchScreenMediator::pause() {
    if (isDecided())
        return;
    pauseGame.dispatch();
    addToLayer.dispatch({LayerConstants::UI, std::make_shared<PauseMenuScreenView>()});
}

bool MatchScreenMediator::isDecided() const {
    if (match.isInState(MatchStateEnum::GAME_OVER))
        return true;
    // A shoot-out is over some time before its result is shown.
    const PenaltyScoreVO& score = shootOut.scoreVO;
    return match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT) && (score.shootResultValid() || score.unCatchable());
}

void MatchScreenMediator::hidePauseIfDecided() {
    if (isDecided())
        view.hidePauseButton();
}

} // namespace tormalo
