#pragma once
/// The spotlight: the whole screen dimmed but for one spot on the board, which is usually also the only cell that takes
/// taps.

#include "base/engine/Camera.h"
#include "base/layer/LayerSignals.h"
#include "game/engine/BallEntityModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

struct Texture;

/// Covers the screen in screen pixels. Its spot is the picture's round shape stretched over a rectangle; the dimming
/// outside it is `dim` and inside it falls softly to `lit`. The shade is the shape's negative: black around a clear
/// middle. It takes no touches.
class SpotlightView : public DisplayObject {
public:
    SpotlightView(const Texture& shape, const Texture& shade, double dim, double lit);

    /// In screen pixels.
    void setSpot(Point center, Point size);

    Point spotCenter() const { return center_; }
    Point spotSize() const { return size_; }

    Rect localBounds() override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    const Texture& shape_;
    const Texture& shade_;
    double dim_;
    double lit_;
    Point center_{};
    Point size_{};
};

/// The run's one spotlight, made when it is first shown. Its spot belongs to a place on the board, which the camera
/// may show elsewhere once the screen has changed.
class TutorialSpotlight {
public:
    SpotlightView& getSpotlight();

    /// `size` is in design pixels.
    void aim(const CameraComponent& camera, Point boardPixel, Point size);

    /// Puts the spot back over its place, as the camera shows it now.
    void follow(const CameraComponent& camera);

private:
    std::shared_ptr<SpotlightView> spotlight_;
    Point boardPixel_{};
    Point size_{};
};

struct PlaceSpotlightCommand {
    Engine& engine;
    TutorialSpotlight& spotlight;

    void execute();
};

struct ShowPlayerSpotlightCommand {
    const Handle<PlayerNode>& player;
    Engine& engine;
    TutorialSpotlight& spotlight;
    UserInteractionModel& interaction;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowBallSpotlightCommand {
    const BallEntityModel& balls;
    Engine& engine;
    TutorialSpotlight& spotlight;
    UserInteractionModel& interaction;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowPositionSpotlightCommand {
    const CubePos& position;
    Engine& engine;
    TutorialSpotlight& spotlight;
    UserInteractionModel& interaction;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct ShowEngineSpotlightCommand {
    const ShowSpotlightVO& spot;
    Engine& engine;
    TutorialSpotlight& spotlight;
    AddToLayerSignal& addToLayer;

    void execute();
};

struct RemoveSpotlightCommand {
    ClearLayerSignal& clearLayer;

    void execute();
};

} // namespace tormalo
