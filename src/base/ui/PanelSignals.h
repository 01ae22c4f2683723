#pragma once
/// The requests for panels, which lie on a layer and are closed by name, and for modal popups.

#include "base/layer/LayerSignals.h"

namespace tormalo {

class BaseUiView;

struct ShowPanelVO {
    std::string_view name; ///< A constant.
    std::shared_ptr<BaseUiView> view;
    LayerConstants layer;
};
/// A panel that is still open under that name stays, and can no longer be closed by it.
struct ShowPanelSignal : Signal<ShowPanelVO> {};

struct ClosePanelVO {
    std::string_view name;
};
struct ClosePanelSignal : Signal<ClosePanelVO> {};

struct ShowPopupVO {
    std::shared_ptr<DisplayObject> view;
};
/// Centres a view of design pixels on a shade above all layers, until it is removed from its parent.
struct ShowPopupSignal : Signal<ShowPopupVO> {};

} // namespace tormalo
