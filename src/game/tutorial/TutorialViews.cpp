#include "game/tutorial/TutorialViews.h"

#include "base/application/AppJugglerCollection.h"
#include "base/ui/TextHelper.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

namespace tormalo {
namespace {

using namespace TutorialTeachings;

constexpr double TEXT_SIZE = 30;
constexpr double TEXT_FADE_SECONDS = 0.3;
constexpr double TAP_SIGN_DELAY_SECONDS = 0.8;
constexpr double SHADE_ALPHA = 0.6;
constexpr double TRAINER_BOTTOM = 20;
constexpr double PANEL_TOP = 30;
/// Keeps the hint clear of the arrows at the ends of its box.
constexpr double PANEL_TEXT_MARGIN = 45;
/// The sign sits in the bubble's lower right corner, inside its rim.
constexpr Point TAP_SIGN{806, 250};
/// The text keeps between the trainer's thumb and the sign, so that a full line does not run under it.
constexpr Rect TRAINER_TEXT{235, 212, 560, 80};

} // namespace

TutorialTrainerView::TutorialTrainerView() {
    add(makeImage("hud_tutorial_container_a")).setPosition(80, 200);
    text_ = &add(TextHelper::createBasicTextRenderer(
        {}, TEXT_SIZE, FontNames::KOMIKA_TEXT_WHITE,
        {.width = TRAINER_TEXT.width, .height = TRAINER_TEXT.height, .wrap = true}));
    text_->setPosition(TRAINER_TEXT.x, TRAINER_TEXT.y);
    add(makeImage("char_trainer"));
    tapToContinue_ = &add(makeImage("icon_taptocontinue"));
    tapToContinue_->setPosition(TAP_SIGN.x, TAP_SIGN.y);
    tapToContinue_->visible = false;
    touchable = false;
}

void TutorialTrainerView::setText(std::string_view text) {
    text_->setText(text);
    text_->alpha = 0;
    juggler(JugglerType::UI).tween(*text_, TEXT_FADE_SECONDS).to(text_->alpha, 1);

    // Each text shows the sign after its own delay; an earlier delay still running may show it sooner.
    tapToContinue_->visible = false;
    juggler(JugglerType::UI).delayCall(*this, TAP_SIGN_DELAY_SECONDS, [sign = tapToContinue_] {
        sign->visible = true;
    });
}

TutorialTrainerScreenView::TutorialTrainerScreenView() {
    fillScreen();
    addButton(makeTapScreen(SHADE_ALPHA), FILLING);
    trainer_ = &place<TutorialTrainerView>({.centerX = 0, .bottom = TRAINER_BOTTOM});
}

void TutorialTrainerScreenMediator::initialize() {
    interaction.setCutscene(true);
    subscriptions += view.onButton(TutorialScreenConstants::TAP_SCREEN, [this] { advance(); });
    showNextText();
}

void TutorialTrainerScreenMediator::destroy() {
    interaction.setCutscene(false);
}

void TutorialTrainerScreenMediator::showNextText() {
    TeachingVO* teaching = tutorial.activeTeaching;
    if (!teaching)
        return;
    if (teaching->preTeachingLeft()) {
        view.setText(Loca::getString(preTextKey(teaching->name, teaching->currentPreTeaching())));
        teaching->preTeachingShown();
    } else if (teaching->postTeachingLeft()) {
        view.setText(Loca::getString(postTextKey(teaching->name, teaching->currentPostTeaching())));
        teaching->postTeachingShown();
    }
}

void TutorialTrainerScreenMediator::advance() {
    TeachingVO* teaching = tutorial.activeTeaching;
    if (!teaching)
        return;
    switch (teaching->teachingPhase) {
    case TeachingPhaseEnum::PRE:
        if (teaching->preTeachingLeft()) {
            showNextText();
            return;
        }
        // The start command puts up its spotlight and hint while the overlay still holds the match. A failure
        // teaching completes itself inside it, and so has removed the overlay already.
        teaching->teachingPhase = TeachingPhaseEnum::MAIN;
        if (teaching->startCommand)
            teaching->startCommand(commands);
        view.removeFromParent();
        return;
    case TeachingPhaseEnum::MAIN: return;
    case TeachingPhaseEnum::POST:
        if (teaching->postTeachingLeft())
            showNextText();
        else
            markTeachingComplete.dispatch(teaching->name);
        return;
    }
}

TutorialPanelView::TutorialPanelView(std::string_view text) {
    fillScreen();
    touchable = false;
    auto& box = place<LayoutGroup>({.centerX = 0, .top = PANEL_TOP});
    const Image& picture = box.add(makeImage("hud_tutorial_container_b"));
    box.place(makeLabel(text, TEXT_SIZE, {.width = picture.texture().frame().width - 2 * PANEL_TEXT_MARGIN},
                        FontNames::KOMIKA_TEXT_WHITE),
              CENTERED);
    box_ = &box;
}

void TutorialPanelView::onAddedToStage() {
    GuiAnimationHelper::openMenuAnimation(*box_);
}

} // namespace tormalo
