#include "game/gui/screennavigator/StarCounterView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {

StarCounterView::StarCounterView() {
    touchable = false;
    add(makeImage("star_counter_plate"));
    label_ = &place(makeLabel("", 27, {.width = 106}), {.left = 12, .centerY = -1});
    place(makeImage("icon_star_mid_full"), {.right = 0, .centerY = -2});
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
