#pragma once
/// Draws a board's grid as tiles: only those near the screen, and anew only when the view or the grid has changed.

#include "base/engine/Camera.h"
#include "base/engine/EngineComponents.h"

namespace tormalo {

class MeshBatch;

/// The size of one tile picture.
struct TileMapComponent {
    int width = 0;
    int height = 0;
};

struct ViewPortComponent {
    CellRect rect; ///< The cells that the screen showed when the map was last drawn.
};

class ITileMapNameFactory {
public:
    virtual ~ITileMapNameFactory() = default;

    /// The texture for a value of the grid.
    virtual std::string_view getTileName(int tileId) const = 0;
};

/// Its display object must be a `MeshBatch`.
struct TileMapNode : Node {
    IWorldTransformation& transformation;
    TileMapComponent& tileMap;
    IIntGridComponent& grid;
    ViewPortComponent& viewPort;
    DisplayComponent& display;
    ITileMapNameFactory& tileMapNameFactory;
};

/// Draws column by column, with a margin of one cell around the screen.
class TileMapRenderSystem {
public:
    explicit TileMapRenderSystem(Engine& engine);
    virtual ~TileMapRenderSystem() = default;

    void update();

protected:
    virtual void drawToQuadBatch(MeshBatch& batch, const TileMapNode& node) const;
    static void drawImage(OffsetCoord cell, MeshBatch& batch, const TileMapNode& node, double raisedBy = 0);

private:
    NodeList<CameraNode>& cameras_;
    NodeList<TileMapNode>& tileMaps_;
};

/// For flat cells, whose pictures have room for what stands on them. Draws from the top of the screen downwards: in
/// each row the even columns, and then the odd ones, which lie lower.
class HexOddQTileMapRenderSystem final : public TileMapRenderSystem {
public:
    /// How far a tile picture begins above its cell.
    static constexpr double TILE_HEADROOM = 131;

    explicit HexOddQTileMapRenderSystem(Engine& engine) : TileMapRenderSystem(engine) {}

private:
    void drawToQuadBatch(MeshBatch& batch, const TileMapNode& node) const override;
};

} // namespace tormalo
