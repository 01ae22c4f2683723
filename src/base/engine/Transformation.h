#pragma once
/// Converts between cubes, offset cells and board pixels, and answers a board's questions about neighbouring cells.

#include "base/engine/Grid.h"
#include "base/engine/HexLayout.h"

namespace tormalo {

/// The key under which every entity with a place on a board holds a transformation of its own. The pixel position of a
/// cell is the top left corner of its tile picture.
class IWorldTransformation {
public:
    virtual ~IWorldTransformation() = default;

    virtual Point worldToPixel(CubePos cube) const = 0;
    virtual Point gridToPixel(OffsetCoord cell) const = 0;

    /// The cell whose tile is centred nearest to the pixel, whether or not the board has that cell.
    virtual OffsetCoord pixelToGrid(Point pixel) const = 0;

    /// How many columns, and how many rows, to draw in order to fill that many pixels.
    virtual int pixelWidthToGridWidth(int pixels) const = 0;
    virtual int pixelHeightToGridWidth(int pixels) const = 0;

    /// While set, the entity's pixel position follows its world position. Whoever tweens the pixels clears it
    /// meanwhile.
    bool applyAutomatically = true;
};

/// The lists come in the orders of `HexCubeHelper`. With a grid, the cells that it lacks are left out.
class IHexTransformation : public IWorldTransformation {
public:
    using Cells = std::vector<OffsetCoord>;
    using Cubes = std::vector<CubePos>;

    virtual CubePos toCubePos(OffsetCoord cell) const = 0;
    virtual OffsetCoord fromCubePos(CubePos cube) const = 0;
    Cubes convertListToCubePos(const Cells& cells) const;
    Cells convertListFromCubePos(const Cubes& cubes) const;

    Cells getNeighborList(OffsetCoord cell, const IIntGridComponent* grid = nullptr) const;
    Cubes getRingInCube(CubePos cube, int radius, const IIntGridComponent* grid = nullptr) const;
    Cubes getAreaInCube(CubePos cube, int radius, const IIntGridComponent* grid = nullptr) const;

    /// The rings from `radius` up to and including `radius + thickness`, the innermost first.
    Cubes getRingWithThicknessInCube(CubePos cube, int radius, int thickness,
                                     const IIntGridComponent* grid = nullptr) const;

    /// These two give one of the `DirectionConstants`.
    virtual int directionByPoints(CubePos source, CubePos target) const = 0;
    int directionLeftRightByHexDirection(int direction) const;

private:
    Cubes keepOnGrid(Cubes cubes, const IIntGridComponent* grid) const;
};

template <class Helper>
class HexTransformation final : public IHexTransformation {
public:
    /// `width` and `height` are those of a tile picture, `cellSize` is a cell's radius.
    HexTransformation(double width, double height, Point cellSize, Point origin = {0, 0})
        : tileSize_(width, height), layout_{Helper::ORIENTATION, cellSize, origin} {}

    CubePos toCubePos(OffsetCoord cell) const override { return Helper::toCubePos(cell); }
    OffsetCoord fromCubePos(CubePos cube) const override { return Helper::fromCubePos(cube); }
    Point worldToPixel(CubePos cube) const override { return layout_.hexToPixel(cube); }
    Point gridToPixel(OffsetCoord cell) const override { return worldToPixel(toCubePos(cell)); }
    OffsetCoord pixelToGrid(Point pixel) const override {
        return fromCubePos(layout_.pixelToHex(pixel - tileSize_ / 2.0));
    }
    int pixelWidthToGridWidth(int pixels) const override { return roundUp(pixels / tileSize_.x * COLUMNS_PER_TILE); }
    int pixelHeightToGridWidth(int pixels) const override { return roundUp(pixels / tileSize_.y * ROWS_PER_TILE); }

    int directionByPoints(CubePos source, CubePos target) const override {
        return Helper::directionLeftRightByPoints(source, target);
    }

private:
    // Tile pictures overlap, so it takes more of them to fill a span than fit into it side by side.
    static constexpr double COLUMNS_PER_TILE = 1.1;
    static constexpr double ROWS_PER_TILE = 1.4;

    static int roundUp(double value) { return static_cast<int>(std::ceil(value)); }

    Point tileSize_;
    Layout layout_;
};

using HexOddRTransformation = HexTransformation<HexOddRHelper>;
using HexOddQTransformation = HexTransformation<HexOddQHelper>;

} // namespace tormalo
