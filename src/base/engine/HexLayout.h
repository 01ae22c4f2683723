#pragma once
/// The two ways in which hex cells are laid out in rows and columns, and the pixel side of both.

#include "base/engine/HexCoordinates.h"
#include "platform/Geometry.h"

#include <numbers>

namespace tormalo {

/// The matrix from a cell's (x, z) to pixels in units of the cell's radius, and its inverse.
struct Orientation {
    double f0, f1, f2, f3;
    double b0, b1, b2, b3;
};

struct Layout {
    static constexpr double ROOT_3 = std::numbers::sqrt3;
    static constexpr Orientation POINTY{ROOT_3, ROOT_3 / 2, 0, 1.5, ROOT_3 / 3, -1.0 / 3, 0, 2.0 / 3};
    static constexpr Orientation FLAT{1.5, 0, ROOT_3 / 2, ROOT_3, 2.0 / 3, 0, -1.0 / 3, ROOT_3 / 3};

    Orientation orientation;
    Point size;         ///< A cell's radius across and down.
    Point origin{0, 0}; ///< Where the cell (0, 0, 0) lies.

    Point hexToPixel(CubePos cell) const {
        return {(orientation.f0 * cell.x + orientation.f1 * cell.z) * size.x + origin.x,
                (orientation.f2 * cell.x + orientation.f3 * cell.z) * size.y + origin.y};
    }

    /// The cell whose `hexToPixel` is nearest.
    CubePos pixelToHex(Point pixel) const;
};

/// Pointy cells in rows, every odd row shifted right by half a cell.
struct HexOddRHelper {
    static constexpr Orientation ORIENTATION = Layout::POINTY;

    static constexpr CubePos toCubePos(OffsetCoord cell) {
        const int x = cell.col - (cell.row - (cell.row & 1)) / 2;
        return {x, -x - cell.row, cell.row};
    }

    static constexpr OffsetCoord fromCubePos(CubePos cube) { return {cube.x + (cube.z - (cube.z & 1)) / 2, cube.z}; }

    /// A target straight above or below counts as right of an even row and as left of an odd one.
    static int directionLeftRightByPoints(CubePos source, CubePos target);
};

/// Flat cells in columns, every odd column shifted down by half a cell.
struct HexOddQHelper {
    static constexpr Orientation ORIENTATION = Layout::FLAT;

    static constexpr CubePos toCubePos(OffsetCoord cell) {
        const int z = cell.row - (cell.col - (cell.col & 1)) / 2;
        return {cell.col, -cell.col - z, z};
    }

    static constexpr OffsetCoord fromCubePos(CubePos cube) { return {cube.x, cube.z + (cube.x - (cube.x & 1)) / 2}; }

    /// A target in the same column is neither.
    static int directionLeftRightByPoints(CubePos source, CubePos target);
};

} // namespace tormalo
