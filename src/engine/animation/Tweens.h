#pragma once

#include "engine/animation/Tween.h"

/// The usual tweens: `co_await Tweens::Move(object, place, 0.75f).SetEase(Ease::InQuad).WaitForCompletion();`
namespace Brackenvow::Tweens
{
/// Any number or vector, from whatever `get` gives when the tween begins. Neither function is called once `target` is
/// destroyed, so they may point at its components.
template <class T>
Tween To(GameObject& target, auto get, auto set, T to, float duration)
{
    return Tween(target, duration,
                 [=] { return [set, to, from = T(get())](float progress) { set(glm::mix(from, to, progress)); }; });
}

/// To a position in the world.
Tween Move(GameObject& target, Vector3 position, float duration);
/// To a rotation in the world, the shorter way round.
Tween Rotate(GameObject& target, Quaternion rotation, float duration);
/// To a local scale that is the same on all axes.
Tween Scale(GameObject& target, float scale, float duration);

struct PathOptions
{
    int Resolution = 10;
    /// If set, the object faces the point this share of the path ahead of it.
    std::optional<float> LookAhead;
};

/// Along a Catmull-Rom curve through points in the world, starting at the first of them.
Tween Path(GameObject& target, std::vector<Vector3> points, float duration, PathOptions options = {});

/// Kills every tween of that object.
void Kill(GameObject& target);
} // namespace Brackenvow::Tweens
