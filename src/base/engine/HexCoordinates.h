#pragma once
/// The two ways to name a cell of a hex board, and the ways to face on it.

namespace tormalo {

/// A cell as the rules see it: x + y + z is 0, x is the column axis and z the row axis.
struct CubePos {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr CubePos operator+(CubePos a, CubePos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr CubePos operator-(CubePos a, CubePos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr CubePos operator*(CubePos a, int factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr bool operator==(const CubePos&, const CubePos&) = default;
};

/// A cell as configuration files, maps and grids see it.
struct OffsetCoord {
    int col = 0;
    int row = 0;

    friend constexpr bool operator==(const OffsetCoord&, const OffsetCoord&) = default;
};

/// A rectangle of cells.
struct CellRect {
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    constexpr bool contains(OffsetCoord cell) const {
        return cell.col >= col && cell.col < col + width && cell.row >= row && cell.row < row + height;
    }

    friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

/// Facings are numbers, because figures are mirrored and shifted by them.
namespace DirectionConstants {
inline constexpr int NONE = 0;
inline constexpr int LEFT = -1;
inline constexpr int RIGHT = 1;
} // namespace DirectionConstants

} // namespace tormalo
