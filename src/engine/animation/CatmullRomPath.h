#pragma once

#include "engine/scene/Math.h"

#include <vector>

namespace Brackenvow
{
/// A smooth curve through some points, travelled at an even speed.
class CatmullRomPath
{
public:
    /// `resolution` is the number of straight pieces by which the length between two points is measured.
    /// There must be at least one point.
    CatmullRomPath(std::vector<Vector3> points, int resolution);

    /// The point that lies this share of the length from the start.
    Vector3 At(float share) const;

private:
    /// 0 is the first point, 1 the second, and so on.
    Vector3 AtParameter(float parameter) const;

    std::vector<Vector3> _points;
    int _resolution;
    /// The length up to the end of each piece, after a leading 0.
    std::vector<float> _lengths = {0};
};
} // namespace Brackenvow
