#pragma once

#include "engine/scene/Math.h"

#include <cmath>

namespace Brackenvow::UI
{
/// An upright rectangle with Y up. Its minimum edges belong to it, its maximum edges do not.
struct Rect
{
    Vector2 Min{0};
    Vector2 Max{0};

    static Rect Everything() { return {Vector2(-1e9f), Vector2(1e9f)}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// The point at `share` of the way from the bottom left to the top right corner.
    Vector2 At(Vector2 share) const { return Min + Size() * share; }

    bool Contains(Vector2 point) const
    {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vector2 offset) const { return {Min + offset, Max + offset}; }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets
{
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float bottom, float right, float top)
        : Left(left), Bottom(bottom), Right(right), Top(top)
    {}

    Vector2 Total() const { return {Left + Right, Bottom + Top}; }
    Rect Inside(const Rect& rect) const { return {rect.Min + Vector2(Left, Bottom), rect.Max - Vector2(Right, Top)}; }
};

/// The nine usual points of a rectangle as shares of its size: for anchors, pivots and alignment.
namespace Anchor
{
inline const Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// A move, turn and stretch of the plane.
struct Affine
{
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin{0};

    static Affine Move(Vector2 offset) { return {.Origin = offset}; }
    static Affine ScaleAround(Vector2 center, float scale) { return {{scale, 0}, {0, scale}, center * (1 - scale)}; }

    Vector2 Apply(Vector2 point) const { return Origin + X * point.x + Y * point.y; }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    bool IsFlat() const { return std::abs(Determinant()) < 1e-9f; }

    /// By how much lengths grow, averaged over the directions.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }

    /// The point that `Apply` takes to `point`. Not for a flat map.
    Vector2 Unapply(Vector2 point) const
    {
        const Vector2 offset = point - Origin;
        return Vector2(offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y) / Determinant();
    }

    Rect Bounds(const Rect& rect) const
    {
        const Vector2 center = Apply(rect.Center());
        const Vector2 half = (glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height()) * 0.5f;
        return {center - half, center + half};
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
    }
};
} // namespace Brackenvow::UI
