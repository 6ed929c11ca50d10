#pragma once

#include "engine/ui/Rect.h"

#include <array>

namespace Brackenvow::UI
{
/// What is left of a rectangle after a few straight cuts. Masks and fills cut geometry, so they never break a batch.
struct Polygon
{
    static constexpr size_t Capacity = 12;

    std::array<Vector2, Capacity> Corners;
    size_t Count = 4;

    explicit Polygon(const Rect& rect) : Corners{rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}}
    {}

    /// Keeps the points p for which dot(`normal`, p) is at least `least`.
    void Cut(Vector2 normal, float least)
    {
        const Polygon whole = *this;
        Count = 0;
        for (size_t i = 0; i < whole.Count; ++i)
        {
            const Vector2 from = whole.Corners[i];
            const Vector2 to = whole.Corners[(i + 1) % whole.Count];
            const float fromDepth = glm::dot(normal, from) - least;
            const float toDepth = glm::dot(normal, to) - least;
            if (fromDepth >= 0 && Count < Capacity)
                Corners[Count++] = from;
            if (fromDepth * toDepth < 0 && Count < Capacity)
                Corners[Count++] = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
        }
    }

    /// Keeps the points that `map` takes into `window`.
    void CutTo(const Rect& window, const Affine& map)
    {
        for (int axis = 0; axis < 2; ++axis)
        {
            const Vector2 normal(map.X[axis], map.Y[axis]);
            Cut(normal, window.Min[axis] - map.Origin[axis]);
            Cut(-normal, map.Origin[axis] - window.Max[axis]);
        }
    }
};
} // namespace Brackenvow::UI
