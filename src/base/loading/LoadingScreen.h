#pragma once
/// The splash, which covers the screen from launch until the first screen stands.

#include "base/layer/LayerSignals.h"
#include "framework/display/Images.h"
#include "framework/display/Sprite.h"

namespace tormalo {

struct RemoveLoadingScreenSignal : Signal<> {};

/// Its pictures are as high as the design and wider than it, their middle as wide as the design.
class LoadingScreenView : public Sprite {
protected:
    /// At the design's scale, centred across with its top this far down the screen: its middle is always whole.
    static void fitDesign(Image& picture, double top);
    /// As large as it must be to cover the screen, centred across and cut at the sides, or cut at the top and bottom
    /// with its `row` as near to the screen's row `at` as the cover allows.
    static void cover(Image& picture, double row, double at);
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
