#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/System.h"

namespace Brackenvow
{
struct Effect;
class PlayingEffect;
class SpriteBatch;

/// Keeps the effects of a world going, also those whose objects have gone.
class EffectSystem final : public System
{
public:
    explicit EffectSystem(World& world);

    std::shared_ptr<PlayingEffect> Play(std::shared_ptr<const Effect> effect, GameObject& source, float headStart);
    std::size_t ParticleCount() const;
    void Draw(SpriteBatch& batch, LayerMask layers) const;

    void OnAfterLateUpdate(float deltaTime) override;

private:
    World& _world;
    std::vector<std::shared_ptr<PlayingEffect>> _effects;
    unsigned _started = 0;
    bool _hasSceneEnded = false;
    Subscription _sceneUnloading;
};
} // namespace Brackenvow
