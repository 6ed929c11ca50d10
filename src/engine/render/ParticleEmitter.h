#pragma once

#include "engine/render/Effect.h"
#include "engine/scene/Pose.h"

#include <random>

namespace Brackenvow
{
class SpriteBatch;

/// The living particles of one emitter of a playing effect. Where a particle is follows from its age alone, so one that
/// is never drawn costs only its birth.
class ParticleEmitter
{
public:
    /// `settings` must outlive this. `share` thins the particles out.
    ParticleEmitter(const EmitterSettings& settings, float share, unsigned seed);

    /// Lets time pass while the effect moves from where it was to `place`.
    void Advance(float seconds, const Pose& place);
    /// Emits no more. Particles that move with the effect go at once; the others live out their time.
    void Stop();

    std::size_t Count() const { return _particles.size(); }
    void Draw(SpriteBatch& batch) const;

private:
    struct Particle
    {
        Pose Origin;
        Vector3 Position;
        Vector3 Velocity;
        double Birth;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
    };

    void EmitBetween(double from, double to, const Pose& place);
    void Emit(double birth, const Pose& origin);
    Vector3 PositionAt(const Particle& particle, float age) const;
    float Between(Vector2 range);
    Vector3 WithinCone(Vector3 axis, float degrees);

    const EmitterSettings* _settings;
    float _share;
    std::minstd_rand _random;
    std::optional<Pose> _place;
    double _time = 0;
    bool _isStopped = false;
    std::vector<Particle> _particles;
};
} // namespace Brackenvow
