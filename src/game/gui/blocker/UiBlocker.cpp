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
        add(makeShade(*size, 0.7));
        place<LoadingCircle>(CENTERED, Assets::texture(EmbedAssets::loadingCircle));
    }
};

} // namespace

void ShowUiBlockerCommand::execute() {
    addToLayer.dispatch({LayerConstants::BLOCKER, GuiViewCache::getCachedView<UIBlockerView>()});
}

void HideUiBlockerCommand::execute() {
    clearLayer.dispatch(LayerConstants::BLOCKER);
}

} // namespace tormalo
