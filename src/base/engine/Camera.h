#pragma once
/// A board's camera: a board pixel is drawn on the screen at pixel × zoom − offset.

#include "base/engine/EngineSignals.h"

#include <limits>
#include <optional>

namespace tormalo {

class GameContainer;

/// All that a camera entity needs. A board has one.
class CameraComponent {
public:
    /// `width` and `height` are the screen's.
    CameraComponent(int width, int height, double zoomMin = 0, double zoomMax = std::numeric_limits<double>::max());

    Point offset{0, 0}; ///< Screen pixels.

    Point screenSize() const { return screenSize_; }

    /// Fits the rectangle to the screen and centres it there. A new screen size fits the same rectangle again.
    void centerOn(const Rect& rect);
    void setScreenSize(Point size);

    double zoom() const { return zoom_; }

    /// Keeps within the limits, and never shows more than the bounds.
    void setZoom(double zoom);

    /// The part of the board that the camera must not leave, in board pixels.
    void setBounds(const Rect& bounds);
    void keepWithinBounds();

    Point boardToScreen(Point pixel) const { return pixel * zoom_ - offset; }

private:
    Point screenSize_;
    double zoomMin_;
    double zoomMax_;
    double zoom_ = 1;
    std::optional<Rect> bounds_;
    std::optional<Rect> centered_;
};

struct CameraNode : Node {
    CameraComponent& camera;
};

/// Moves and scales the container as the camera says.
struct CameraSystem {
    Engine& engine;
    GameContainer& container;
    NodeList<CameraNode>& cameras = engine.nodes<CameraNode>();

    void update();
};

/// Lets the camera follow a `PanZoomSystem`. Zooming keeps the middle of the screen where it is.
struct CameraPanZoomSystem {
    Engine& engine;
    TouchPanSignal& touchPan;
    TouchZoomSignal& touchZoom;
    NodeList<CameraNode>& cameras = engine.nodes<CameraNode>();
    Subscriptions subscriptions;

    void initialize();
};

struct CameraCenterRectCommand {
    const Rect& rect;
    Engine& engine;

    void execute();
};

/// Gives the board's camera the new screen, and puts the board in its place at once, also while the engine stands
/// still.
struct ResizeCameraCommand {
    const Rect& screen;
    Engine& engine;

    void execute();
};

} // namespace tormalo
