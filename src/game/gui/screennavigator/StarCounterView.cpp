#include "game/gui/screennavigator/StarCounterView.h"

#include "base/application/AppJugglerCollection.h"
#include "game/gui/GuiKit.h"

#include <numbers>

namespace tormalo {
namespace {

constexpr double GLINT_SECONDS = 0.5;
constexpr double GLINT_SCALE = 0.6;
/// The waits between glints lie between these, in steps of the golden ratio.
constexpr double LEAST_WAIT_SECONDS = 3.5;
constexpr double WAIT_SPAN_SECONDS = 3;

} // namespace

StarCounterView::StarCounterView() {
    touchable = false;
    add(makeImage("star_counter_plate"));
    label_ = &place(makeLabel("", 27, {.width = 106}), {.left = 12, .centerY = -1});
    place(makeImage("icon_star_mid_full"), {.right = 0, .centerY = -2});
    // On the star's upper left, where the light falls.
    glint_ = &place(makeImage("fx_sparkle"), {.right = 26, .centerY = -11});
    glint_->alignPivot();
    glint_->touchable = false;
    glint_->visible = false;
}

void StarCounterView::onAddedToStage() {
    BaseUiView::onAddedToStage();
    if (glints_ == 0)
        glintLater();
}

void StarCounterView::glintLater() {
    const double wait = LEAST_WAIT_SECONDS + std::fmod(glints_++ * std::numbers::phi, 1) * WAIT_SPAN_SECONDS;
    juggler(JugglerType::UI).delayCall(*this, wait, [this] {
        DisplayObject& glint = *glint_;
        glint.visible = true;
        glint.setScale(0);
        glint.rotation = 0;
        Juggler& clock = juggler(JugglerType::UI);
        clock.tween(glint, GLINT_SECONDS / 2)
            .to(glint.scaleX, GLINT_SCALE)
            .to(glint.scaleY, GLINT_SCALE)
            .to(glint.rotation, 0.8);
        clock.tween(glint, GLINT_SECONDS / 2)
            .delay(GLINT_SECONDS / 2)
            .to(glint.scaleX, 0)
            .to(glint.scaleY, 0)
            .to(glint.rotation, 1.6)
            .onComplete([&glint] { glint.visible = false; });
        glintLater();
    });
}

void StarCounterView::setStars(int stars, int maxStars) {
    label_->setText(fmt::format("{}/{}", stars, maxStars));
}

void StarCounterMediator::initialize() {
    const auto update = [this] { view.setStars(stars.getTotalStars(), StarsModel::getMaxStars()); };
    subscriptions += starsUpdated.connect(update);
    update();
}

} // namespace tormalo
