/*
 * Makes tweens that read and write an object's Transform. Their functions hold a plain pointer to
 * it, which works because Seek kills a tween whose target is gone before it calls them.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/CatmullRomPath.h"
#include "engine/animation/TweenSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow::Tweens
{
Tween Move(GameObject& target, Vector3 position, float duration)
{
    Transform* transform = &target.GetTransform();
    return To(
        target, [=] { return transform->Position(); }, [=](Vector3 value) { transform->SetPosition(value); }, position,
        duration);
}

Tween Rotate(GameObject& target, Quaternion rotation, float duration)
{
    // Does not use To, whose glm::mix may turn a quaternion the long way round; glm::slerp takes
    // the shorter arc.
    return Tween(target, duration, [rotation, transform = &target.GetTransform()] {
        return [=, from = transform->Rotation()](float progress) {
            transform->SetRotation(glm::normalize(glm::slerp(from, rotation, progress)));
        };
    });
}

Tween Scale(GameObject& target, float scale, float duration)
{
    // An uneven scale such as (1, 2, 1) changes on each axis by itself and ends even.
    Transform* transform = &target.GetTransform();
    return To(
        target, [=] { return transform->LocalScale(); }, [=](Vector3 value) { transform->SetLocalScale(value); },
        Vector3(scale), duration);
}

Tween Path(GameObject& target, std::vector<Vector3> points, float duration, PathOptions options)
{
    const auto follow = [path = CatmullRomPath(std::move(points), options.Resolution), lookAhead = options.LookAhead,
                         transform = &target.GetTransform()](float progress) {
        transform->SetPosition(path.At(progress));
        // At the end nothing lies ahead to look at, so the object keeps its last heading.
        if (lookAhead && progress < 1)
            transform->LookAt(path.At(progress + *lookAhead));
    };
    return Tween(target, duration, [follow] { return follow; });
}

void Kill(GameObject& target)
{
    target.GetWorld().GetSystem<TweenSystem>().Kill(target);
}
} // namespace Brackenvow::Tweens
