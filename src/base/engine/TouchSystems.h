#pragma once
/// Turns touches on the board into taps on cells, and into pans and pinches. Nothing here happens on the tick.

#include "base/engine/GameContainer.h"
#include "base/engine/TileMap.h"

namespace tormalo {

/// Marks a tile map whose cells can be tapped.
struct TapableComponent {};

struct TapableTileMapNode : Node {
    IWorldTransformation& transformation;
    TileMapComponent& tileMap;
    IIntGridComponent& grid;
    TapableComponent& tapable;
};

/// A tap is a touch that ends close to where the latest touch began, whatever way it took in between.
class AbstractTapSystem {
public:
    explicit AbstractTapSystem(GameContainer& container);
    virtual ~AbstractTapSystem() = default;

    Subscriptions subscriptions;

protected:
    /// `location` is where the touch began, in screen pixels from the container's origin.
    virtual void tapOnLocation(Point location) = 0;

    int tapThresholdInPixel = 20;

private:
    void onTouch(const Touch& touch);

    GameContainer& container_;
    std::optional<Point> start_;
};

class TileTapSystem : public AbstractTapSystem {
public:
    TileTapSystem(Engine& engine, GameContainer& container);

protected:
    /// The cell lies within the grid's rectangle, but may be one that a shortened row lacks.
    virtual void tapOnTile(const TapableTileMapNode& tilemap, OffsetCoord cell) = 0;

private:
    void tapOnLocation(Point location) override;

    NodeList<TapableTileMapNode>& tileMaps_;
    NodeList<CameraNode>& cameras_;
};

/// Reports the drags and pinches of the first two fingers, for a board that is larger than the screen.
class PanZoomSystem {
public:
    enum class Axis { BOTH, X, Y };

    PanZoomSystem(GameContainer& container, TouchPanSignal& touchPan, TouchZoomSignal& touchZoom);

    bool panEnabled = true;
    bool zoomEnabled = true;
    Axis axis = Axis::BOTH;
    Subscriptions subscriptions;

private:
    void onTouch(const Touch& touch);
    void move(Point& finger, Point position);
    double spread() const;

    TouchPanSignal& touchPan_;
    TouchZoomSignal& touchZoom_;
    std::map<int, Point> fingers_;
};

} // namespace tormalo
