/*
 * Plays a clip with a text over the dimmed board and then takes the banner away. The end of the
 * clip reaches the mediator as a "TAP_SCREEN" report or, for a goal, through a signal of its own,
 * and the mediator removes the view from its parent. A selected player has the same effect. The
 * kick-off and goal mediators tell the match to go on from destroy(), not from the single
 * handlers, so each way of closing leads to the same signal.
 */
#include "game/gui/match/CutsceneScreenViews.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/AssetsSpriter.h"
#include "framework/spriter/Spriter.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

using BasicMenuConstants::TAP_SCREEN;

constexpr double SHADE_ALPHA = 0.3;
constexpr double TEXT_SIZE = 48;
constexpr double TEXT_RISE = 5;
constexpr double FADE_SECONDS = 0.2;
constexpr double FADE_IN_DELAY = 0.2;
// Runs from the making of the text, not from the end of the fade-in. The text is fully visible
// from 0.4 to 1.8 seconds and gone at 2.0.
constexpr double FADE_OUT_DELAY = 1.8;

/// The goal's clip stands lower, under the score.
constexpr double GOAL_DROP = 75;
constexpr double SCORE_SIZE = 120;
/// The score stands clear of the clip's stars and pops in with its text, so that it is read while the clip runs.
constexpr double SCORE_RISE = 160;
constexpr double SCORE_PEAK = 1.25;
constexpr double SCORE_GROW_SECONDS = 0.2;
constexpr double SCORE_SETTLE_SECONDS = 0.15;

/// A point that keeps `drop` below the middle of the banner, however the screen changes.
LayoutGroup& addMiddle(BaseUiView& banner, double drop) {
    return banner.place<LayoutGroup>({.centerX = 0, .centerY = drop}, 0, 0);
}

/// Each banner reacts to the first end of its clip only: by then it has gone.
CutsceneAnimation& addCutscene(BaseUiView& banner, std::string_view text, std::function<void()> onComplete,
                               double drop = 0) {
    return addMiddle(banner, drop).add<CutsceneAnimation>(text, std::move(onComplete));
}

// Serves real taps and clips that report their end under the same name, so a banner without a
// button closes through it too. Both subscriptions go into the caller's set.
void closeOnSelection(BaseUiView& view, PlayerSelectedSignal& playerSelected, Subscriptions& subscriptions) {
    subscriptions += view.onButton(TAP_SCREEN, [&view] { view.removeFromParent(); });
    subscriptions += playerSelected.connect([&view](const Handle<PlayerNode>&) { view.removeFromParent(); });
}

} // namespace

CutsceneAnimation::CutsceneAnimation(std::string_view text, std::function<void()> onComplete) {
    touchable = false;
    Spriter& clip = add<Spriter>(AssetsSpriter::getSpriterAnimation(AnimationProjects::CUTSCENES));
    juggler(JugglerType::ENGINE).add(clip);
    clip.play("standard", {}, std::move(onComplete));

    TextField& label = add(makeLabel(text, TEXT_SIZE));
    // With the pivot in the middle, the text is centred on the clip's origin whatever its length,
    // and the rise is measured from its middle.
    label.alignPivot();
    label.y = -TEXT_RISE;
    label.alpha = 0;
    Juggler& ui = juggler(JugglerType::UI);
    ui.tween(label, FADE_SECONDS).delay(FADE_IN_DELAY).to(label.alpha, 1);
    ui.tween(label, FADE_SECONDS).delay(FADE_OUT_DELAY).to(label.alpha, 0);
}

KickOffScreenView::KickOffScreenView() {
    fillScreen();
    place(makeShade({}, SHADE_ALPHA), FILLING);
    // There is no button behind this name here: the clip's end poses as a tap, which
    // closeOnSelection() already listens for.
    addCutscene(*this, Loca::getString("KICKOFF"), [this] { onButtonTriggered.dispatch(TAP_SCREEN); });
}

StateChangeScreenView::StateChangeScreenView(std::string_view stateText) {
    fillScreen();
    place(makeShade({}, SHADE_ALPHA), FILLING);
    addCutscene(*this, stateText, [this] { onButtonTriggered.dispatch(TAP_SCREEN); });
}

// The comma expression builds from back to front: the tap area, the clip, then the score. The
// clip's point is 75 below the middle of the screen and the score's is 75 - 160, so 85 above it.
GoalScreenView::GoalScreenView(std::string_view result)
    : score_((fillScreen(), addButton(makeTapScreen(SHADE_ALPHA), FILLING),
              addCutscene(
                  *this, Loca::getString("GOAL"), [this] { animationCompleteSignal.dispatch(); }, GOAL_DROP),
              addMiddle(*this, GOAL_DROP - SCORE_RISE).add(makeLabel(result, SCORE_SIZE)))) {
    // The score has to grow from its own middle, so the pivot is set before the scale drops to
    // zero. It stays invisible until onAddedToStage() starts the tweens.
    score_.alignPivot();
    score_.setScale(0);
    score_.alpha = 0;
}

void GoalScreenView::onAddedToStage() {
    Juggler& ui = juggler(JugglerType::UI);
    ui.tween(score_, SCORE_GROW_SECONDS)
        .delay(FADE_IN_DELAY)
        .to(score_.scaleX, SCORE_PEAK)
        .to(score_.scaleY, SCORE_PEAK)
        .to(score_.alpha, 1)
        .ease(Easing::EASE_OUT);
    // Starts when the growth ends: the score reaches 1.25 at 0.4 seconds and is back at its normal
    // size at 0.55. A change to the growth time moves this start along with it.
    ui.tween(score_, SCORE_SETTLE_SECONDS)
        .delay(FADE_IN_DELAY + SCORE_GROW_SECONDS)
        .to(score_.scaleX, 1)
        .to(score_.scaleY, 1);
}

void KickOffScreenMediator::initialize() {
    closeOnSelection(view, playerSelected, subscriptions);
}

void KickOffScreenMediator::destroy() {
    kickOff.dispatch();
}

void StateChangeScreenMediator::initialize() {
    closeOnSelection(view, playerSelected, subscriptions);
    subscriptions += endMatch.connect([this](const EndMatchVO&) { view.removeFromParent(); });
}

void GoalScreenMediator::initialize() {
    closeOnSelection(view, playerSelected, subscriptions);
    // The third way out, beside a tap and a selected player. The view keeps the clip's end apart
    // from its tap report.
    subscriptions += view.animationCompleteSignal.connect([this] { view.removeFromParent(); });
}

void GoalScreenMediator::destroy() {
    afterGoalCelebration.dispatch();
}

} // namespace tormalo
