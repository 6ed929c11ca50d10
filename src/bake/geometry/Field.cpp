/*
 * Melts a list of solids into one signed distance, negative inside, and answers questions about
 * the surface from it. The constructor turns each solid into one element, or two when mirrored.
 * Measure gives the distance to a single element, and Distance folds these together in list order.
 * Normal, Cast and Openness only sample Distance, while ColorAt and WeightsAt go through
 * VisitNear, which shares a point out among the nearby solids.
 */
#include "bake/geometry/Field.h"

namespace Brackenvow::Bake
{

namespace
{

constexpr float Far = 1e6f;
constexpr float ColorReach = 0.018f;
constexpr float WeightReach = 0.024f;

float SmoothMin(float a, float b, float width)
{
    // Within `width` of each other, the two values dip below the smaller one by at most width / 4:
    // with both at 0.1 and a width of 0.04 the result is 0.09. The check on the overlap keeps a
    // width of 0 from dividing by zero.
    const float overlap = std::max(width - std::abs(a - b), 0.0f);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

float EllipsoidDistance(vec3 point, vec3 radii)
{
    const float scaled = glm::length(point / radii);
    const float slope = glm::length(point / (radii * radii));
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

float BoxDistance(vec3 point, vec3 halfSize)
{
    const vec3 beyond = glm::abs(point) - halfSize;
    // Outside, the first term counts; inside, it is 0 and the second gives the negative depth
    // below the nearest face.
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

} // namespace

Field::Field(std::span<const Solid> solids)
{
    for (const Solid& solid : solids)
    {
        const mat4 toLocal = glm::inverse(Placement(solid.At, solid.Turn, vec3(1)));
        if (solid.Path && solid.Path->size() < 2)
            solid.Path.Fail("needs at least 2 points");
        const auto curve = solid.Path->size() > 2 ? Spline(*solid.Path, 4, false) : *solid.Path;
        _elements.push_back({&solid, false, toLocal, curve});
        // The point is mirrored before it goes into local space, so a point at x = -0.3 is
        // measured as if it were at 0.3.
        if (solid.Mirror)
            _elements.push_back({&solid, true, glm::scale(toLocal, MirrorX), curve});
    }
}

Field::Sample Field::Measure(const Element& element, vec3 point)
{
    const vec3 size = element.Source->Size;
    vec3 local = element.ToLocal * vec4(point, 1);
    if (element.Curve.empty())
        return {element.Source->Box ? BoxDistance(local, size) : EllipsoidDistance(local, size)};

    local /= size;
    Sample nearest{Far};
    const auto segments = static_cast<float>(element.Curve.size() - 1);
    for (std::size_t i = 0; i + 1 < element.Curve.size(); ++i)
    {
        const vec4 start = element.Curve[i], span = element.Curve[i + 1] - start;
        const vec3 offset = local - vec3(start);
        const float length = std::max(glm::length(vec3(span)), 1e-6f);
        const float along = glm::dot(offset, vec3(span)) / length;
        const float aside = std::sqrt(std::max(glm::dot(offset, offset) - along * along, 0.0f));
        // On a tapering limb the nearest sphere lies towards the thick end.
        const float taper = std::clamp(span.w / length, -0.99f, 0.99f);
        // With a length of 1, a radius that grows by 0.1, along 0.5 and aside 0.3, the share moves
        // from 0.5 to about 0.53.
        const float share = std::clamp((along + aside * taper / std::sqrt(1 - taper * taper)) / length, 0.0f, 1.0f);
        const float distance = glm::length(offset - vec3(span) * share) - (start.w + span.w * share);
        if (distance < nearest.Distance)
            nearest = {distance, (static_cast<float>(i) + share) / segments};
    }
    // The smallest scale understates the distance to an unevenly scaled limb rather than
    // overstating it, which suits the steps in Cast.
    nearest.Distance *= std::min({size.x, size.y, size.z});
    return nearest;
}

float Field::Distance(vec3 point) const
{
    float distance = Far;
    for (const Element& element : _elements)
    {
        const float own = Measure(element, point).Distance;
        const float blend = element.Source->Blend;
        // A carving solid cuts only what came before it; later solids can fill the hole again.
        distance = element.Source->Carve ? -SmoothMin(-distance, own, blend) : SmoothMin(distance, own, blend);
    }
    return distance;
}

vec3 Field::Normal(vec3 point) const
{
    vec3 slope;
    for (int axis = 0; axis < 3; ++axis)
    {
        vec3 step(0);
        step[axis] = 0.012f;
        slope[axis] = Distance(point + step) - Distance(point - step);
    }
    return Direction(slope);
}

vec3 Field::Cast(vec3 from, vec3 direction) const
{
    vec3 closest = from;
    float least = Far;
    for (int step = 0; step < 96 && least > 1e-4f; ++step)
    {
        const float distance = Distance(from);
        if (std::abs(distance) < least)
        {
            least = std::abs(distance);
            closest = from;
        }
        // Blended distances are approximate, so steps are shortened and capped. Inside the surface
        // the distance is negative and the ray backs out.
        from += direction * std::min(distance * 0.8f, 0.1f);
    }
    return closest;
}

float Field::Openness(vec3 point, vec3 normal) const
{
    float openness = 0;
    for (const float reach : {0.05f, 0.11f, 0.2f})
        openness += std::clamp(Distance(point + normal * reach) / (0.8f * reach), 0.0f, 1.0f) / 3;
    return openness;
}

void Field::VisitNear(vec3 point, float reach, const std::function<void(const Element&, float, float)>& visit) const
{
    std::vector<Sample> samples;
    float nearest = Far;
    for (const Element& element : _elements)
    {
        samples.push_back(element.Source->Carve ? Sample{Far} : Measure(element, point));
        nearest = std::min(nearest, samples.back().Distance);
    }
    const auto pull = [&](const Sample& sample) {
        // The nearest solid pulls 0.97, and one more than about 3.5 reaches farther away pulls
        // nothing. One reach farther gives about 0.34, so two such solids share 0.74 to 0.26.
        return std::max(std::exp((nearest - sample.Distance) / reach) - 0.03f, 0.0f);
    };
    float total = 0;
    for (const Sample& sample : samples)
        total += pull(sample);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        if (pull(samples[i]) > 0)
            visit(_elements[i], samples[i].Along, pull(samples[i]) / total);
    }
}

vec3 Field::ColorAt(vec3 point, const Palette& palette) const
{
    vec3 color(0);
    VisitNear(point, ColorReach, [&](const Element& element, float, float share) {
        color += share * ColorOf(element.Source->Color, palette);
    });
    return color;
}

BoneWeights Field::WeightsAt(vec3 point, const Skeleton& skeleton) const
{
    BoneWeights weights{};
    VisitNear(point, WeightReach, [&](const Element& element, float along, float share) {
        const std::vector<Reference>& bones = element.Source->Bones;
        for (std::size_t i = 0; i < bones.size(); ++i)
        {
            const std::size_t bone = skeleton.IndexOf(bones[i]);
            // With three bones, 0.25 along a limb lies at 0.5, so the first two bones get half
            // each. A solid that is not a limb has an `along` of 0 and follows its first bone.
            const float apart = std::abs(along * static_cast<float>(bones.size() - 1) - static_cast<float>(i));
            weights[element.IsMirrored ? skeleton.Bones()[bone].Twin : bone] += share * std::max(1 - apart, 0.0f);
        }
    });
    return weights;
}

} // namespace Brackenvow::Bake
