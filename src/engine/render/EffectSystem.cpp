/*
 * Holds the running effects of a world, advances them after each late update, draws them on
 * request and drops them once they are over. The list shares ownership with the caller of Play, so
 * a run goes on when the caller lets go of its handle. A scene unload only sets a flag, which the
 * next update reads and clears.
 */
#include "engine/render/EffectSystem.h"

#include "engine/render/PlayingEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
EffectSystem::EffectSystem(World& world)
    : _world(world), _sceneUnloading(world.OnSceneUnloading.Subscribe([this](Scene&) { _hasSceneEnded = true; }))
{}

std::shared_ptr<PlayingEffect> EffectSystem::Play(std::shared_ptr<const Effect> effect, GameObject& source,
                                                  float headStart)
{
    const float share = _world.GetSystem<RenderSystem>().Quality.ParticleShare;
    return _effects.emplace_back(
        std::make_shared<PlayingEffect>(std::move(effect), source, headStart, share, ++_started));
}

std::size_t EffectSystem::ParticleCount() const
{
    std::size_t count = 0;
    for (const auto& effect : _effects)
        count += effect->ParticleCount();
    return count;
}

void EffectSystem::Draw(SpriteBatch& batch, LayerMask layers) const
{
    for (const auto& effect : _effects)
        effect->Draw(batch, layers);
}

void EffectSystem::OnAfterLateUpdate(float deltaTime)
{
    for (const auto& effect : _effects)
        effect->Advance(deltaTime);

    // The embers of one scene must not drift on into the next.
    const bool dropsLeftovers = std::exchange(_hasSceneEnded, false);
    // In the update after an unload, being stopped is enough to be dropped; an effect that still
    // plays survives it.
    std::erase_if(_effects,
                  [=](const auto& effect) { return dropsLeftovers ? effect->IsStopped() : effect->IsFinished(); });
}
} // namespace Brackenvow
