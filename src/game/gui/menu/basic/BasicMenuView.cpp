/*
 * Builds the shared dialog frame around its background picture, whose measured size gives the
 * dialog its own size and the headline its room.
 */
#include "game/gui/menu/basic/BasicMenuView.h"

#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"

namespace tormalo {

BasicDialogView::BasicDialogView(std::string_view backgroundTexture, bool cached) : BaseUiView(cached) {
    size = add(makeImage(backgroundTexture)).bounds().size();
    addButton(makeIconButton(BasicMenuConstants::BUTTON_EXIT, "icon_cancel", Skins::RED_ICON), {.right = 0, .top = 0})
        .isWayBack = true;
    // The text is centred, so the 180 pixels leave 90 free on either side: 800 wide gives it 620.
    headline_ = &place(makeLabel("", 30, {.width = size->x - 180}), centeredAt(size->x / 2, 37));
}

void BasicDialogView::setHeadline(std::string_view headline) {
    headline_->setText(headline);
}

void BasicDialogView::onAddedToStage() {
    GuiAnimationHelper::openMenuAnimation(*this);
}

} // namespace tormalo
