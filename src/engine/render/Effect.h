#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <algorithm>
#include <optional>
#include <vector>

// What a designer writes in content/effects/. Lengths are in metres, angles in degrees, times in seconds. A Vector2 is
// a range from which each particle draws a value, and a list holds evenly spaced stops.
namespace Brackenvow
{
/// The cells of content/textures/particles.svg.
BOOST_DEFINE_ENUM_CLASS(ParticleSprite, Glow, Disc, Ring, Star, Spark, Smoke, Flame, Drop, Bubble, Leaf, Shard, Cross,
                        Arrow, Slash, Swirl, Shadow)

/// Inside a ball, on its skin, inside a flat disc, on its edge.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Sphere, Shell, Disc, Circle)

BOOST_DEFINE_ENUM_CLASS(ParticleFacing, Camera, Ground, Velocity)

struct EmitterSettings
{
    ParticleSprite Sprite = ParticleSprite::Glow;
    /// From 0, which covers like paint, to 1, which only adds light.
    float Additive = 1;

    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    /// Particles at the start of each loop.
    int Burst = 0;
    /// Particles a second.
    float Rate = 0;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    Vector3 Offset{0};
    Vector3 Direction{0, 1, 0};
    /// How far a particle's heading may stray from `Direction`.
    float Spread = 180;
    Vector2 Speed{0};
    /// Away from the centre of the shape.
    float RadialSpeed = 0;

    Vector2 Lifetime{1};
    Vector2 Size{0.3f};
    std::vector<float> SizeOverLife = {1};
    std::vector<Color> Colors = {Color::White, Color::White.WithAlpha(0)};
    Vector2 Rotation{0};
    Vector2 Spin{0};
    float Gravity = 0;
    float Drag = 0;
    /// The turn each second about the emitter's up axis.
    float Orbit = 0;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// The length that a particle facing its velocity gains for each unit of speed.
    float Stretch = 0;
    /// Whether particles move with the effect's object, or stay where they were born.
    bool Local = false;
};
BOOST_DESCRIBE_STRUCT(EmitterSettings, (),
                      (Sprite, Additive, Delay, Duration, Loop, Burst, Rate, Shape, Radius, Offset, Direction, Spread,
                       Speed, RadialSpeed, Lifetime, Size, SizeOverLife, Colors, Rotation, Spin, Gravity, Drag, Orbit,
                       Facing, Stretch, Local))

struct TrailSettings
{
    float Width = 0.3f;
    float Lifetime = 0.3f;
    /// From head to tail.
    std::vector<Color> Colors = {Color::White, Color::White.WithAlpha(0)};
    float Additive = 1;
};
BOOST_DESCRIBE_STRUCT(TrailSettings, (), (Width, Lifetime, Colors, Additive))

struct BeamSettings
{
    float Width = 0.3f;
    /// From source to target.
    std::vector<Color> Colors = {Color::White};
    float Additive = 1;
    /// How far it crackles away from the straight line.
    float Jitter = 0;
};
BOOST_DESCRIBE_STRUCT(BeamSettings, (), (Width, Colors, Additive, Jitter))

struct Effect
{
    std::vector<EmitterSettings> Emitters;
    std::optional<TrailSettings> Trail;
    std::optional<BeamSettings> Beam;

    /// Throws std::runtime_error, naming the field, when a value makes no sense.
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Effect, (), (Emitters, Trail, Beam))

/// The value at `share` of the way along stops, of which there must be one at least.
template <class T>
T SampleStops(const std::vector<T>& stops, float share)
{
    const float place = std::clamp(share, 0.0f, 1.0f) * float(stops.size() - 1);
    const auto before = std::size_t(place);
    const T& next = stops[std::min(before + 1, stops.size() - 1)];
    if constexpr (std::is_same_v<T, Color>)
        return Lerp(stops[before], next, place - float(before));
    else
        return glm::mix(stops[before], next, place - float(before));
}
} // namespace Brackenvow
