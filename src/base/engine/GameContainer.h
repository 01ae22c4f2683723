#pragma once
/// The one sprite into which every board is drawn. Its own space is board pixels; the camera moves and scales it.

#include "framework/display/Sprite.h"

namespace tormalo {

class GameContainer : public Sprite {
public:
    /// Makes an empty layer for each name, the first at the back.
    void initLayer(std::span<const std::string_view> layerList);

    /// Puts the object on top of that layer. A name that is no layer is logged as a problem.
    void addToLayer(std::string_view layerName, std::shared_ptr<DisplayObject> object);

    /// Null for a name that is no layer.
    Sprite* getLayer(std::string_view layerName) const;

private:
    StringMap<Sprite*> layers_;
};

} // namespace tormalo
