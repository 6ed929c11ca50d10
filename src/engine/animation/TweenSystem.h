#pragma once

#include "engine/scene/System.h"

#include <memory>
#include <vector>

namespace Brackenvow
{
class GameObject;
struct TweenState;

/// Plays the tweens of a world, in the order of their making, after the components' updates.
class TweenSystem final : public System
{
public:
    std::shared_ptr<TweenState> Start();
    /// Kills every tween and sequence of that object, also those within other sequences.
    void Kill(GameObject& target);

    void OnAfterUpdate(float deltaTime) override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};
} // namespace Brackenvow
