#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

#include <deque>

namespace Brackenvow
{
/// One run of an effect: its particles, trail and beam. The `EffectSystem` keeps it until the last of them has faded.
class PlayingEffect
{
public:
    PlayingEffect(std::shared_ptr<const Effect> effect, GameObject& source, float headStart, float particleShare,
                  unsigned seed);

    void Advance(float seconds);
    /// Lets go of its object.
    void Stop();

    bool IsStopped() const { return !_source; }
    bool IsFinished() const { return IsStopped() && _trail.empty() && ParticleCount() == 0; }
    std::size_t ParticleCount() const;

    void Draw(SpriteBatch& batch, LayerMask layers) const;

private:
    struct TrailPoint
    {
        Vector3 Position;
        double Time;
    };

    void ExtendTrail(const TrailSettings& settings);
    void DrawTrail(SpriteBatch& batch, const TrailSettings& settings) const;
    void DrawBeam(SpriteBatch& batch, const BeamSettings& settings) const;

    std::shared_ptr<const Effect> _effect;
    Handle<GameObject> _source;
    Layer _layer;
    float _headStart;
    double _time = 0;
    Pose _place;
    std::vector<ParticleEmitter> _emitters;
    /// Newest first.
    std::deque<TrailPoint> _trail;
};
} // namespace Brackenvow
