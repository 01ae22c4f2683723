/*
 * Puts each popup on the stage inside a frame of its own. The manager keeps no list of them: the
 * stage's children are the record, and frames are told from other children by their type. A
 * frame's size follows from the stage and the scale, and its anchors then stretch the shade and
 * centre the popup.
 */
#include "framework/controls/PopupManager.h"

#include "framework/controls/Layout.h"
#include "framework/display/Images.h"

namespace tormalo {
namespace {

/// The shade and its popup, which leave together.
class PopupFrame : public LayoutGroup {
public:
    PopupFrame(std::shared_ptr<DisplayObject> popup, double shadeAlpha) {
        // Starts at no size and is stretched by its anchor. It has to go in before the popup,
        // since the last child is taken for the popup.
        place(std::make_shared<Quad>(0, 0, BLACK, shadeAlpha), FILLING);
        place(std::move(popup), CENTERED);
    }

    /// Covers the stage.
    void fit(Stage& stage, double scale) {
        setScale(scale);
        // The size is in the frame's own pixels: a stage 1000 wide at scale 2 needs a frame 500
        // wide.
        size = stage.localBounds().size() / scale;
    }

protected:
    void onChildRemoved(DisplayObject& child) override {
        LayoutGroup::onChildRemoved(child);
        // Taking the popup out of the frame also takes the frame, and with it the shade, off the
        // stage.
        removeFromParent();
    }
};

} // namespace

void PopupManager::setScale(double scale) {
    scale_ = scale;
    for (const auto& child : stage_.children())
        if (auto* frame = dynamic_cast<PopupFrame*>(child.get()))
            frame->fit(stage_, scale_);
}

void PopupManager::addPopup(std::shared_ptr<DisplayObject> popup) {
    const auto frame = std::make_shared<PopupFrame>(std::move(popup), shadeAlpha);
    frame->fit(stage_, scale_);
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
