#pragma once
/// The splash, which covers the screen from launch until the first screen stands.

#include "base/layer/LayerSignals.h"
#include "framework/display/Images.h"
#include "framework/display/Sprite.h"

namespace tormalo {

struct RemoveLoadingScreenSignal : Signal<> {};

class LoadingScreenView : public Sprite {
protected:
    /// Fits a picture to the screen's height and centres it: its sides are cut off or leave bars.
    static void scaleLandscape(Image& picture);
};

/// How the game makes its splash; the game's config maps it.
struct LoadingScreenFactory {
    virtual ~LoadingScreenFactory() = default;
    virtual std::shared_ptr<LoadingScreenView> create() const = 0;
};

struct ShowLoadingCommand {
    const LoadingScreenFactory& factory;
    AddToLayerSignal& addToLayer;

    void execute();
};

/// A ring that turns 3 degrees a frame about its middle while it is on the stage, whichever clocks are paused.
class LoadingCircle : public Image {
public:
    explicit LoadingCircle(const Texture& texture);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override { turning_.disconnect(); }

private:
    Subscription turning_;
};

} // namespace tormalo
