#pragma once

#include "engine/render/Effect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Brackenvow
{
class PlayingEffect;

/// Plays an effect at its object, from the start each time it is enabled. What it has left in the world fades out by
/// itself after it is disabled or destroyed.
class EffectPlayer final : public Component
{
public:
    /// With a `headStart` it looks as if it had been playing for that many seconds.
    explicit EffectPlayer(std::shared_ptr<const Effect> effect, float headStart = 0)
        : _effect(std::move(effect)), _headStart(headStart)
    {}

    /// An object with a player, and a `Beam` if the effect has one.
    static Template MakeTemplate(std::string name, std::shared_ptr<const Effect> effect);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const Effect> _effect;
    float _headStart;
    std::shared_ptr<PlayingEffect> _playing;
};
} // namespace Brackenvow
