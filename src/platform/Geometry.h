#pragma once
/// Points, rectangles and affine transforms. X runs to the right, y downwards, angles clockwise in radians.

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace tormalo {

using Point = glm::dvec2;

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point size() const { return {width, height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges belong to the rectangle, the right and bottom edges do not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect unitedWith(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    /// Empty when the two do not overlap.
    Rect intersectedWith(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales and then rotates about `pivot`, which ends up at `position`.
    static Transform placing(Point position, Point scale = {1, 1}, double rotation = 0, Point pivot = {0, 0}) {
        const double cos = rotation == 0 ? 1 : std::cos(rotation);
        const double sin = rotation == 0 ? 0 : std::sin(rotation);
        Transform result{scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
        result.tx = position.x - result.a * pivot.x - result.c * pivot.y;
        result.ty = position.y - result.b * pivot.x - result.d * pivot.y;
        return result;
    }

    Point operator()(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright rectangle around the transformed one.
    Rect operator()(const Rect& rect) const {
        const Point center = (*this)(rect.center());
        const Point half{(std::abs(a) * rect.width + std::abs(c) * rect.height) / 2,
                         (std::abs(b) * rect.width + std::abs(d) * rect.height) / 2};
        return Rect::between(center - half, center + half);
    }

    /// First `inner`, then this one.
    Transform operator*(const Transform& inner) const {
        const Point origin = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The inverse of a transform that scales by 0 gives points that lie in no rectangle.
    Transform inverted() const {
        const double factor = 1 / (a * d - b * c);
        return {
            d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
    }
};

} // namespace tormalo
