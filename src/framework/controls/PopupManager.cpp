#include "framework/controls/PopupManager.h"

#include "framework/controls/Layout.h"
#include "framework/display/Images.h"

namespace tormalo {
namespace {

/// The shade and its popup, which leave together.
class PopupFrame : public LayoutGroup {
public:
    PopupFrame(std::shared_ptr<DisplayObject> popup, Point screen, double shadeAlpha)
        : LayoutGroup(screen.x, screen.y) {
        add<Quad>(screen.x, screen.y, BLACK, shadeAlpha);
        place(std::move(popup), CENTERED);
    }

protected:
    void onChildRemoved(DisplayObject& child) override {
        LayoutGroup::onChildRemoved(child);
        removeFromParent();
    }
};

} // namespace

void PopupManager::addPopup(std::shared_ptr<DisplayObject> popup) {
    const auto frame = std::make_shared<PopupFrame>(std::move(popup), stage_.localBounds().size() / scale, shadeAlpha);
    frame->setScale(scale);
    stage_.addChild(frame);
}

std::vector<DisplayObject*> PopupManager::popups() const {
    std::vector<DisplayObject*> open;
    for (const auto& child : stage_.children())
        if (const auto* frame = dynamic_cast<PopupFrame*>(child.get()))
            open.push_back(frame->children().back().get());
    return open;
}

} // namespace tormalo
