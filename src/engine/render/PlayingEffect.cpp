/*
 * Plays one effect at the place of a game object: Advance copies the object's pose and layer,
 * moves the emitters on and updates the trail, and Draw paints from that stored state. After Stop
 * the last pose and layer remain, so leftover particles and trail points can fade where they are.
 * The beam is read live from the object, and so ends at once.
 */
#include "engine/render/PlayingEffect.h"

#include "engine/render/Beam.h"
#include "engine/render/SpriteBatch.h"

namespace Brackenvow
{
PlayingEffect::PlayingEffect(std::shared_ptr<const Effect> effect, GameObject& source, float headStart,
                             float particleShare, unsigned seed)
    : _effect(std::move(effect)), _source(source), _headStart(headStart)
{
    // One seed fixes the whole effect, while each emitter still gets a random sequence of its own.
    // The emitters point into the settings of _effect, which must therefore be held as long as
    // they are.
    std::mt19937 seeds(seed);
    for (const EmitterSettings& emitter : _effect->Emitters)
        _emitters.emplace_back(emitter, particleShare, unsigned(seeds()));
}

void PlayingEffect::Advance(float seconds)
{
    // The head start is spent on the first call: 0.5 with a step of 0.02 advances by 0.52, and
    // later calls by their own step.
    seconds += std::exchange(_headStart, 0);
    _time += seconds;
    if (_source)
    {
        _place = {_source->GetTransform().Position(), _source->GetTransform().Rotation()};
        _layer = _source->Layer;
    }
    for (ParticleEmitter& emitter : _emitters)
        emitter.Advance(seconds, _place);
    if (_effect->Trail)
        ExtendTrail(*_effect->Trail);
}

void PlayingEffect::Stop()
{
    // The empty handle is itself the stopped state; it also keeps the trail from growing.
    _source = nullptr;
    for (ParticleEmitter& emitter : _emitters)
        emitter.Stop();
}

std::size_t PlayingEffect::ParticleCount() const
{
    std::size_t count = 0;
    for (const ParticleEmitter& emitter : _emitters)
        count += emitter.Count();
    return count;
}

void PlayingEffect::Draw(SpriteBatch& batch, LayerMask layers) const
{
    if (!_layer.IsIn(layers))
        return;
    if (_effect->Trail)
        DrawTrail(batch, *_effect->Trail);
    if (_effect->Beam)
        DrawBeam(batch, *_effect->Beam);
    for (const ParticleEmitter& emitter : _emitters)
        emitter.Draw(batch);
}

void PlayingEffect::ExtendTrail(const TrailSettings& settings)
{
    constexpr float ShortestStep = 0.05f;
    // Points are at least 0.05 apart, so slow movement does not pile them up.
    if (_source && (_trail.empty() || glm::distance(_trail.front().Position, _place.Position) >= ShortestStep))
        _trail.push_front({_place.Position, _time});
    // The oldest point is at the back, so the loop may end at the first one still young enough.
    while (!_trail.empty() && _time - _trail.back().Time > settings.Lifetime)
        _trail.pop_back();
}

void PlayingEffect::DrawTrail(SpriteBatch& batch, const TrailSettings& settings) const
{
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (const TrailPoint& point : _trail)
    {
        // Runs from 0 to 1, since ExtendTrail drops older points. Halfway through its life a point
        // still has 0.75 of the width, and the oldest is forced to zero so that the ribbon ends in
        // a tip.
        const float age = float(_time - point.Time) / settings.Lifetime;
        const bool isTip = &point == &_trail.back();
        ribbon.push_back(
            {point.Position, isTip ? 0 : settings.Width * (1 - age * age), SampleStops(settings.Colors, age)});
    }
    batch.AddRibbon(ribbon, settings.Additive);
}

void PlayingEffect::DrawBeam(SpriteBatch& batch, const BeamSettings& settings) const
{
    const Beam* beam = _source ? _source->GetComponent<Beam>() : nullptr;
    if (!beam || !beam->Target)
        return;

    constexpr int Pieces = 16;
    constexpr double CracklesASecond = 20;
    const Vector3 to = beam->Target->GetTransform().Position();
    const Vector3 side = batch.Sideways(to, to - _place.Position);
    // The seed changes 20 times a second, so the jitter holds for 0.05 seconds at any frame rate.
    // Multiplying, with harmless unsigned wrap-around, sets neighbouring seeds far apart; close
    // seeds would give similar first values.
    std::minstd_rand crackle(unsigned(_time * CracklesASecond) * 2654435761u + 1);
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (int piece = 0; piece <= Pieces; ++piece)
    {
        const float share = float(piece) / Pieces;
        // The ends neither stray nor pulse, which keeps the beam attached to both objects.
        const bool isEnd = piece == 0 || piece == Pieces;
        const float stray = isEnd ? 0 : std::uniform_real_distribution(-1.0f, 1.0f)(crackle) * settings.Jitter;
        // The wave runs towards the target at 30 / 14, or about two beam lengths a second.
        const float pulse = isEnd ? 0.3f : 1 + 0.15f * float(std::sin(_time * 30 - share * 14));
        ribbon.push_back({glm::mix(_place.Position, to, share) + side * stray, settings.Width * pulse,
                          SampleStops(settings.Colors, share)});
    }
    batch.AddRibbon(ribbon, settings.Additive);

    // A white-hot core within the glow.
    for (SpriteBatch::RibbonPoint& point : ribbon)
        point = {point.Position, point.Width * 0.35f, Color::White.WithAlpha(point.Tint.A * 0.8f)};
    batch.AddRibbon(ribbon, 1);
}
} // namespace Brackenvow
