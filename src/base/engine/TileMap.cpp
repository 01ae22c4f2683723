/*
 * Works out which cells the first camera shows and refills a map's batch when that rectangle
 * differs from the last one drawn or the grid is dirty. Scrolling within the same cells therefore
 * costs no redraw. The update decides whether to draw, drawToQuadBatch decides the order of the
 * cells, and drawImage adds a single tile.
 */
#include "base/engine/TileMap.h"

#include "base/assets/Assets.h"
#include "framework/display/Images.h"

namespace tormalo {
namespace {

CellRect cellsShown(const CameraComponent& camera, const IWorldTransformation& transformation) {
    // Dividing by the zoom turns screen pixels into board pixels: at zoom 2, an offset of 300 is
    // 150 on the board, and a screen 800 wide covers 400.
    const OffsetCoord topLeft = transformation.pixelToGrid(camera.offset / camera.zoom());
    const glm::ivec2 size = camera.screenSize() / camera.zoom();
    return {topLeft.col, topLeft.row, transformation.pixelWidthToGridWidth(size.x),
            transformation.pixelHeightToGridWidth(size.y)};
}

} // namespace

TileMapRenderSystem::TileMapRenderSystem(Engine& engine)
    : cameras_(engine.nodes<CameraNode>()), tileMaps_(engine.nodes<TileMapNode>()) {}

void TileMapRenderSystem::update() {
    const CameraNode* camera = cameras_.first();
    if (!camera)
        return;
    for (const TileMapNode& node : tileMaps_) {
        const CellRect shown = cellsShown(camera->camera, node.transformation);
        if (shown == node.viewPort.rect && !node.grid.dirty)
            continue;
        node.viewPort.rect = shown;
        node.grid.dirty = false;
        // A display object of another type makes this cast throw std::bad_cast.
        auto& batch = dynamic_cast<MeshBatch&>(*node.display.displayObject);
        batch.clear();
        drawToQuadBatch(batch, node);
    }
}

void TileMapRenderSystem::drawToQuadBatch(MeshBatch& batch, const TileMapNode& node) const {
    const CellRect& shown = node.viewPort.rect;
    // Both ends are included: from column 4 with a width of 10, this runs from 3 to 14.
    for (int col = shown.col - 1; col <= shown.col + shown.width; ++col)
        for (int row = shown.row - 1; row <= shown.row + shown.height; ++row)
            drawImage({col, row}, batch, node);
}

void TileMapRenderSystem::drawImage(OffsetCoord cell, MeshBatch& batch, const TileMapNode& node, double raisedBy) {
    // Values of 0 and below stand for no tile, and no name is asked for them.
    if (const int tileId = node.grid.getIntByPoint(cell); tileId > 0)
        batch.add(Assets::texture(node.tileMapNameFactory.getTileName(tileId)),
                  node.transformation.gridToPixel(cell) - Point{0, raisedBy});
}

void HexOddQTileMapRenderSystem::drawToQuadBatch(MeshBatch& batch, const TileMapNode& node) const {
    const CellRect& shown = node.viewPort.rect;
    for (int row = shown.row - 1; row <= shown.row + shown.height; ++row)
        for (const int parity : {0, 1})
            for (int col = shown.col - 1; col <= shown.col + shown.width + 1; ++col)
                if ((col & 1) == parity)
                    drawImage({col, row}, batch, node, TILE_HEADROOM);
}

} // namespace tormalo
