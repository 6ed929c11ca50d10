/*
 * Runs a smooth curve through the given points and measures it in short straight pieces, so that
 * `At` can turn a share of the length into a point at a nearly even pace.
 */
#include "engine/animation/CatmullRomPath.h"

#include <algorithm>

namespace Brackenvow
{
CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : _points(std::move(points)), _resolution(std::max(1, resolution))
{
    Vector3 previous = _points.at(0);
    for (int piece = 1; piece <= int(_points.size() - 1) * _resolution; ++piece)
    {
        const Vector3 point = AtParameter(float(piece) / float(_resolution));
        _lengths.push_back(_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 CatmullRomPath::At(float share) const
{
    const float length = std::max(0.0f, share) * _lengths.back();
    // The end found is strictly greater than `length`, so the division below is not by zero even
    // where points repeat. With lengths 0, 1 and 3 and a resolution of 2, length 2 lies halfway
    // through the second piece, at parameter 0.75.
    const auto end = std::ranges::upper_bound(_lengths, length);
    if (end == _lengths.end())
        return _points.back();
    const auto begin = end - 1;
    return AtParameter((float(begin - _lengths.begin()) + (length - *begin) / (*end - *begin)) / float(_resolution));
}

Vector3 CatmullRomPath::AtParameter(float parameter) const
{
    const std::size_t last = _points.size() - 1;
    // Keeps the last point in the last span: with three points, parameter 2 gives span 1 and `t`
    // 1.
    const std::size_t span = std::min(std::size_t(parameter), last - 1);
    const float t = parameter - float(span);

    // Beyond its ends the curve is taken to go straight on.
    const Vector3 from = _points[span];
    const Vector3 to = _points[span + 1];
    const Vector3 leaving = span > 0 ? (to - _points[span - 1]) / 2.0f : to - from;
    const Vector3 arriving = span + 1 < last ? (_points[span + 2] - from) / 2.0f : to - from;
    const Vector3 chord = to - from;
    return from +
           t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}
} // namespace Brackenvow
