#pragma once
/// The ten layers of the screen, and the requests to put views on them.

#include "framework/context/Signal.h"
#include "framework/util/EnumNames.h"

namespace tormalo {

class DisplayObject;

/// From bottom to top.
enum class LayerConstants {
    BACKGROUND,
    GAME,
    SCREENS,
    HUD,
    TUTORIAL_SPOTLIGHT,
    TUTORIAL,
    UI,
    GAME_BLOCK,
    BLOCKER,
    LOADING,
};

constexpr auto namesOf(LayerConstants) {
    return enumNames("BACKGROUND", "GAME", "SCREENS", "HUD", "TUTORIAL_SPOTLIGHT", "TUTORIAL", "UI", "GAME_BLOCK",
                     "BLOCKER", "LOADING");
}

struct AddToLayerVO {
    LayerConstants layerName;
    std::shared_ptr<DisplayObject> view;
};
struct AddToLayerSignal : Signal<AddToLayerVO> {};

struct ClearLayerSignal : Signal<LayerConstants> {};

/// Empties all ten layers at once.
struct ClearAllLayerSignal : Signal<> {};

} // namespace tormalo
