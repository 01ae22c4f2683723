#pragma once
/// The marks on the pitch's cells. Each is an entity of its own, and all of one kind are found by their node.

#include "framework/display/Sprite.h"
#include "framework/entities/Node.h"

namespace tormalo {

/// A picture that fills a cell's tile. It is there at once, unless it is made to bounce in.
class TileView : public Sprite {
protected:
    explicit TileView(std::string_view textureName);

    /// Grows from the middle, on the engine's clock.
    void bounceIn(double delay);

    /// After a short random delay, so that a set of tiles pops up in a ripple.
    void rippleIn();
};

/// Under a player who may be picked.
struct SelectableTileView : TileView {
    SelectableTileView() : TileView("tile_selectable") {}
};

struct SelectedTileView : TileView {
    SelectedTileView() : TileView("tile_selected") {}
};

/// Where the selected player may walk.
struct PreviewTileView : TileView {
    PreviewTileView() : TileView("tile_preview") { rippleIn(); }
};

/// The cells of a walk appear one after another; its start is step 0.
struct PathTileView : TileView {
    explicit PathTileView(int stepNumber);
};

/// Where the ball's holder may pass to.
struct TargetTileView : TileView {
    TargetTileView() : TileView("tile_target") { rippleIn(); }
};

/// Where he may shoot at, with the chance of a goal if one is given.
struct GoalTargetTileView : TileView {
    explicit GoalTargetTileView(std::string_view goalChance = {});
};

/// Where a keeper may dive to in a shoot-out.
struct GoalKeepTileView : TileView {
    GoalKeepTileView() : TileView("tile_keep") { rippleIn(); }
};

template <class View>
struct TileViewNode : Node {
    View& view;
};
using SelectableTileViewNode = TileViewNode<SelectableTileView>;
using SelectedTileViewNode = TileViewNode<SelectedTileView>;
using PreviewTileViewNode = TileViewNode<PreviewTileView>;
using PathTileViewNode = TileViewNode<PathTileView>;
using TargetTileViewNode = TileViewNode<TargetTileView>;
using GoalTargetTileViewNode = TileViewNode<GoalTargetTileView>;

} // namespace tormalo
