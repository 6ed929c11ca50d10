/*
 * Emits particles on a fixed grid of times and works out where each one is from its birth state
 * and age, with no step-by-step simulation. Advance adds the births of the elapsed span, moves the
 * clock and drops what has outlived its lifetime. Draw changes nothing: it evaluates position,
 * size, colour and facing for the present time and hands quads to the batch.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/SpriteBatch.h"

#include <glm/gtc/constants.hpp>

namespace Brackenvow
{
ParticleEmitter::ParticleEmitter(const EmitterSettings& settings, float share, unsigned seed)
    : _settings(&settings), _share(share), _random(seed)
{}

void ParticleEmitter::Advance(float seconds, const Pose& place)
{
    if (!_isStopped)
    {
        // Births come before the clock and _place move on, as both still have to describe the
        // start of the step.
        EmitBetween(_time, _time + seconds, place);
        _place = place;
    }
    // The clock runs on after Stop, so that the remaining particles still expire.
    _time += seconds;
    std::erase_if(_particles, [this](const Particle& particle) { return _time - particle.Birth >= particle.Lifetime; });
}

void ParticleEmitter::Stop()
{
    _isStopped = true;
    // Local particles hang on _place, which is no longer updated once stopped.
    if (_settings->Local)
        _particles.clear();
}

void ParticleEmitter::EmitBetween(double from, double to, const Pose& place)
{
    const EmitterSettings& settings = *_settings;
    // Births fall on a fixed grid of times and are spread along the way, so the frame rate leaves no clumps.
    const auto emitEvery = [&](double interval, int count) {
        // Without Loop, births end at Delay + Duration, that moment excluded.
        const double end = settings.Loop ? to : std::min(to, double(settings.Delay) + settings.Duration);
        // Starts at the first tick not before `from`. With a Delay of 0.5, an interval of 0.25 and
        // `from` at 0.9, 1.6 rounds up to tick 2, born at 1.0. A step ending at exactly 1.0 leaves
        // that tick to the next step, so it is not emitted twice.
        for (double tick = std::max(0.0, std::ceil((from - settings.Delay) / interval));; ++tick)
        {
            const double birth = settings.Delay + tick * interval;
            if (birth >= end)
                return;
            // On the first step there is no earlier place, so everything is born at the present
            // one.
            const Pose origin = Blend(_place.value_or(place), place, float((birth - from) / (to - from)));
            for (int index = 0; index < count; ++index)
                Emit(birth, origin);
        }
    };
    // A burst recurs once per Duration, so without Loop only tick 0 falls before the end. Rounding
    // up keeps small bursts visible: 3 at a share of 0.5 gives 2.
    if (to > from && settings.Burst > 0)
        emitEvery(settings.Duration, int(std::ceil(float(settings.Burst) * _share)));
    // The share widens the interval: a rate of 20 at a share of 0.5 gives one birth each 0.1
    // seconds.
    if (to > from && settings.Rate > 0)
        emitEvery(1 / (settings.Rate * _share), 1);
}

void ParticleEmitter::Emit(double birth, const Pose& origin)
{
    using enum EmitterShape;
    const EmitterSettings& settings = *_settings;
    const bool isFlat = settings.Shape == Disc || settings.Shape == Circle;
    const bool isFilled = settings.Shape == Disc || settings.Shape == Sphere;

    const float angle = Between({0, glm::two_pi<float>()});
    const Vector3 outwards = isFlat ? Vector3(std::cos(angle), 0, std::sin(angle)) : WithinCone(Axis::Up, 180);
    // The root evens out the density, as area grows with the square of the radius and volume with
    // its cube. On a disc, a random 0.25 gives half the radius, within which a quarter of the area
    // lies.
    const float reach = isFilled ? std::pow(Between({0, 1}), isFlat ? 1 / 2.0f : 1 / 3.0f) : 1;
    const Vector3 heading = WithinCone(settings.Direction, settings.Spread);

    _particles.push_back({.Origin = origin,
                          .Position = outwards * (reach * settings.Radius),
                          .Velocity = heading * Between(settings.Speed) + outwards * settings.RadialSpeed,
                          .Birth = birth,
                          .Lifetime = Between(settings.Lifetime),
                          .Size = Between(settings.Size),
                          .Rotation = glm::radians(Between(settings.Rotation)),
                          .Spin = glm::radians(Between(settings.Spin))});
}

// Integrates the motion in closed form, so the result does not depend on the frame rate. With a
// drag of 2 at age 1, travel is about 0.43 instead of 1, and fall about 0.28 instead of 0.5.
Vector3 ParticleEmitter::PositionAt(const Particle& particle, float age) const
{
    const EmitterSettings& settings = *_settings;
    const float drag = settings.Drag;
    // Dividing by a drag near zero would lose precision, so such a drag counts as none.
    const bool isSlowed = drag > 0.01f;
    const float travel = isSlowed ? (1 - std::exp(-drag * age)) / drag : age;
    const float fall = isSlowed ? (age - travel) / drag : age * age / 2;

    Vector3 local = particle.Position + particle.Velocity * travel;
    if (settings.Orbit != 0)
        local = glm::angleAxis(glm::radians(settings.Orbit) * age, Axis::Up) * local;
    // Local particles follow the emitter's present pose; the others keep the pose of their birth.
    const Pose& origin = settings.Local ? *_place : particle.Origin;
    // Gravity is applied outside the rotation, so it pulls along the world's vertical however the
    // emitter is turned.
    return origin.Position + origin.Rotation * (settings.Offset + local) - Axis::Up * (settings.Gravity * fall);
}

void ParticleEmitter::Draw(SpriteBatch& batch) const
{
    const EmitterSettings& settings = *_settings;
    for (const Particle& particle : _particles)
    {
        // Subtracted as doubles first, so ages stay exact when the clock has run for long.
        const auto age = float(_time - particle.Birth);
        const float life = age / particle.Lifetime;
        const Vector3 position = PositionAt(particle, age);

        const bool isFlat = settings.Facing == ParticleFacing::Ground;
        Vector3 right = isFlat ? Axis::Right : batch.CameraRight();
        Vector3 up = isFlat ? Axis::Forward : batch.CameraUp();
        if (settings.Facing == ParticleFacing::Velocity)
        {
            constexpr float Moment = 0.01f;
            // Measured from two nearby positions, which takes in drag, orbit and gravity. A
            // particle too slow to have a direction keeps the camera's axes.
            const Vector3 velocity = (PositionAt(particle, age + Moment) - position) / Moment;
            if (const float speed = glm::length(velocity); speed > 0.001f)
            {
                right = batch.Sideways(position, velocity);
                // The length is 1 + speed * Stretch: a speed of 4 with a Stretch of 0.25 doubles
                // the quad.
                up = velocity * (1 / speed + settings.Stretch);
            }
        }

        const float radius = particle.Size * SampleStops(settings.SizeOverLife, life) / 2;
        const float angle = particle.Rotation + particle.Spin * age;
        const float cosine = std::cos(angle) * radius;
        const float sine = std::sin(angle) * radius;
        batch.AddQuad(settings.Sprite, position, right * cosine + up * sine, up * cosine - right * sine,
                      SampleStops(settings.Colors, life), settings.Additive);
    }
}

float ParticleEmitter::Between(Vector2 range)
{
    return glm::mix(range.x, range.y, std::generate_canonical<float, 24>(_random));
}

Vector3 ParticleEmitter::WithinCone(Vector3 axis, float degrees)
{
    // Equal steps of height cover equal areas of a sphere, so directions spread evenly; 180
    // degrees takes in the whole sphere, 0 only the axis.
    const float height = Between({std::cos(glm::radians(degrees)), 1});
    // Rounding may push the difference just below zero, whose root would be NaN.
    const float width = std::sqrt(std::max(0.0f, 1 - height * height));
    const float angle = Between({0, glm::two_pi<float>()});
    return FromToRotation(Axis::Up, axis) * Vector3(std::cos(angle) * width, height, std::sin(angle) * width);
}
} // namespace Brackenvow
