/*
 * Ties one run of an effect to the time a component is enabled: enabling asks the world's
 * EffectSystem for a new run and keeps a handle to it, disabling stops that run.
 */
#include "engine/render/EffectPlayer.h"

#include "engine/render/Beam.h"
#include "engine/render/EffectSystem.h"
#include "engine/render/PlayingEffect.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
Template EffectPlayer::MakeTemplate(std::string name, std::shared_ptr<const Effect> effect)
{
    return {std::move(name), [effect = std::move(effect)](GameObject& root) {
                root.AddComponent<EffectPlayer>(effect);
                if (effect->Beam)
                    root.AddComponent<Beam>();
            }};
}

void EffectPlayer::OnEnable()
{
    _playing = GetWorld().GetSystem<EffectSystem>().Play(_effect, GetObject(), _headStart);
}

void EffectPlayer::OnDisable()
{
    // Emptying the handle as it is read makes a repeated call do nothing.
    if (const auto playing = std::exchange(_playing, nullptr))
        playing->Stop();
}
} // namespace Brackenvow
