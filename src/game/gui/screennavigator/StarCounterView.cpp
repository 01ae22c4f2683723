#include "game/gui/screennavigator/StarCounterView.h"

#include "game/gui/GuiKit.h"

namespace tormalo {

StarCounterView::StarCounterView() {
    touchable = false;
    Box& row = add<Box>(BoxLayout::row(8));
    label_ = &row.add(makeLabel("", 30));
    row.add(makeImage("icon_star_mid_full", 0.76));
}

void StarCounterView::setStars(int stars, int maxStars) {
    label_->setText(fmt::format("{}/{}", stars, maxStars));
}

} // namespace tormalo
