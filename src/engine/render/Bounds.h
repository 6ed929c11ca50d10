#pragma once

#include "engine/scene/Math.h"

#include <limits>

namespace Brackenvow
{
/// A box along the axes. It starts empty.
struct Bounds
{
    Vector3 Min = Vector3(std::numeric_limits<float>::max());
    Vector3 Max = Vector3(std::numeric_limits<float>::lowest());

    Vector3 Center() const { return (Min + Max) / 2.0f; }
    Vector3 Size() const { return Max - Min; }

    /// One of the eight corners.
    Vector3 Corner(int index) const
    {
        return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
    }

    void Include(Vector3 point)
    {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    /// Grows to hold another box that has been transformed.
    void Include(const Bounds& other, const Matrix& transform)
    {
        const Vector3 center = transform * Vector4(other.Center(), 1);
        Vector3 reach(0);
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(Vector3(transform[axis])) * (other.Size()[axis] / 2);
        Include(center - reach);
        Include(center + reach);
    }
};
} // namespace Brackenvow
