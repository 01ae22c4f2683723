/*
 * Plays the tutorial's opening: the logo slides in, the trainer appears, and taps lead through the
 * texts into the start command. The view reports progress through trainerVisible and the tap
 * button, and the mediator answers with setText. Both sides depend on the teaching held in
 * TutorialModel, which is looked up anew at each step.
 */
#include "game/gui/tutorial/TutorialIntroductionScreenView.h"

#include "base/application/AppJugglerCollection.h"
#include "game/gui/GuiKit.h"
#include "game/tutorial/TutorialViews.h"

namespace tormalo {
namespace {

using namespace TutorialTeachings;

constexpr double SHADE_ALPHA = 0.3;
constexpr double LOGO_ABOVE_MIDDLE = 50;
constexpr double LOGO_SECONDS = 1;
constexpr double TRAINER_BOTTOM = 20;

} // namespace

TutorialIntroductionScreenView::TutorialIntroductionScreenView() {
    place(makeStadiumBackdrop(SHADE_ALPHA), FILLING).touchable = false;

    // The logo slides in from the left edge to the middle, wherever the edge is by then.
    LayoutGroup& middle = place<LayoutGroup>({.centerX = 0, .centerY = -LOGO_ABOVE_MIDDLE}, 0, 0);
    Image& logo = middle.add(makeImage("tormalo_logo"));
    logo.alignPivot();
    // With size->x 1000 and a logo 400 wide, x starts at -700. As the pivot is in the logo's
    // middle, its right edge then lies at -500, just at the left edge of the screen.
    logo.x = -(size->x + logo.width()) / 2;
    juggler(JugglerType::UI).tween(logo, LOGO_SECONDS).to(logo.x, 0).ease(Easing::EASE_IN_OUT).onComplete([this] {
        showTrainer();
    });
}

void TutorialIntroductionScreenView::showTrainer() {
    // Set before the dispatch, because the mediator answers trainerVisible with setText at once,
    // and setText drops the text while this pointer is null. The tap button comes last, so no tap
    // can ask for the second text before the first.
    tutorialTrainerView = &place<TutorialTrainerView>({.centerX = 0, .bottom = TRAINER_BOTTOM});
    trainerVisible.dispatch();
    addButton(makeTapScreen(), FILLING);
}

void TutorialIntroductionScreenView::setText(std::string_view text) {
    if (tutorialTrainerView)
        tutorialTrainerView->setText(text);
}

void TutorialIntroductionScreenMediator::initialize() {
    subscriptions += view.trainerVisible.connect([this] { showNextText(); });
    subscriptions += view.onButton(BasicMenuConstants::TAP_SCREEN, [this] {
        TeachingVO* introduction = tutorial.activeTeaching;
        if (!introduction)
            return;
        // The trainer's arrival shows the first text, so with two texts the first tap shows the
        // second and the next tap runs the start command.
        if (introduction->preTeachingLeft())
            showNextText();
        else if (introduction->startCommand)
            introduction->startCommand(commands);
    });
    activateTutorial.dispatch();
    tutorial.setActiveTeaching(INTRODUCTION);
}

void TutorialIntroductionScreenMediator::showNextText() {
    TeachingVO* introduction = tutorial.activeTeaching;
    if (!introduction || !introduction->preTeachingLeft())
        return;
    // The key is made before preTeachingShown, so that the text marked as shown is the one the
    // view received.
    view.setText(Loca::getString(preTextKey(introduction->name, introduction->currentPreTeaching())));
    introduction->preTeachingShown();
}

} // namespace tormalo
