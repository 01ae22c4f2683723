#include "game/gui/screennavigator/StarCounterView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/util/MathBase.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

#include <numbers>

namespace tormalo {
namespace {

constexpr double GLINT_SECONDS = 0.5;
constexpr double GLINT_SCALE = 0.6;
constexpr double GLINT_TURN = 1.6; ///< Radians over the glint.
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
    nextGlint_ = GuiAnimationHelper::idleBeat() + LEAST_WAIT_SECONDS;
    juggler(JugglerType::UI).add(*this);
}

void StarCounterView::advanceTime(double /*seconds*/) {
    const double time = GuiAnimationHelper::idleBeat();
    if (time >= nextGlint_ + GLINT_SECONDS)
        nextGlint_ += GLINT_SECONDS + LEAST_WAIT_SECONDS + MathBase::goldenShare(++glints_) * WAIT_SPAN_SECONDS;
    const double share = (time - nextGlint_) / GLINT_SECONDS;
    glint_->visible = share >= 0;
    if (!glint_->visible)
        return;
    // It grows and turns, and shrinks as it turns on.
    glint_->setScale(GLINT_SCALE * std::sin(std::numbers::pi * share));
    glint_->rotation = GLINT_TURN * share;
}

void StarCounterView::setStars(int stars, int maxStars) {
    label_->setText(fmt::format("{}/{}", stars, maxStars));
}

void StarCounterMediator::initialize() {
    const auto update = [this] { view.setStars(stars.getTotalStars(), stars.getMaxStars()); };
    subscriptions += starsUpdated.connect(update);
    update();
}

} // namespace tormalo
