/*
 * Puts a shade with a loading circle on the blocker layer, from a cached view, and clears that
 * layer to end the wait.
 */
#include "game/gui/blocker/UiBlocker.h"

#include "base/loading/LoadingScreen.h"
#include "base/ui/GuiViewCache.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

class UIBlockerView : public BaseUiView {
public:
    UIBlockerView() : BaseUiView(true) {
        fillScreen();
        // The shade needs no size of its own because `FILLING` stretches it, and it goes in first
        // so that the circle lies above it.
        place(makeShade({}, 0.7), FILLING);
        place<LoadingCircle>(CENTERED, Assets::texture(EmbedAssets::loadingCircle));
    }

protected:
    /// The screen may have changed while it was away.
    void onAddedToStage() override { fillScreen(); }
};

} // namespace

void ShowUiBlockerCommand::execute() {
    addToLayer.dispatch({LayerConstants::BLOCKER, GuiViewCache::getCachedView<UIBlockerView>()});
}

void HideUiBlockerCommand::execute() {
    clearLayer.dispatch(LayerConstants::BLOCKER);
}

} // namespace tormalo
