/*
 * Takes the shot of the given camera on each `Follow` and eases into it from the shot last shown.
 * A change of camera restarts the clock.
 */
#include "engine/animation/CameraBlender.h"

#include "engine/animation/VirtualCameraSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void CameraBlender::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<VirtualCameraSystem>().Blenders.Join(*this);
}

void CameraBlender::Follow(VirtualCamera& best, float deltaTime)
{
    if (_live.Get() != &best)
    {
        _duration = _live ? DefaultBlendTime : 0;
        _elapsed = 0;
        // `_current` may itself be halfway through a blend, so an interrupted glide goes on from
        // where it is.
        _from = _current;
        _live = best;
    }

    _elapsed += deltaTime;
    // Read anew on each call, so a blend towards a moving camera still ends on it.
    _current = best.GetShot();
    if (IsBlending())
    {
        const float share = Evaluate(Style, _elapsed / _duration);
        // Only the heading of the turn is used, which keeps the horizon level on the way.
        const Quaternion turn = glm::slerp(_from.Rotation, _current.Rotation, share);
        _current = {glm::mix(_from.Position, _current.Position, share), LookRotation(turn * Axis::Forward),
                    glm::mix(_from.FieldOfView, _current.FieldOfView, share)};
    }

    GetTransform().SetPosition(_current.Position);
    GetTransform().SetRotation(_current.Rotation);
    if (Camera* camera = GetObject().GetComponent<Camera>())
        camera->FieldOfView = _current.FieldOfView;
}
} // namespace Brackenvow
