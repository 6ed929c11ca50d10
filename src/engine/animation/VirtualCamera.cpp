/*
 * Works out a camera's shot from its base, arm and aim, and lists the camera in the system's
 * roster while it is enabled.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/animation/FollowArm.h"
#include "engine/animation/VirtualCameraSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
Shot VirtualCamera::GetShot() const
{
    const FollowArm* arm = GetObject().GetComponent<FollowArm>();
    const Transform& base = arm && arm->Target ? arm->Target->GetTransform() : GetTransform();
    Shot shot = {base.Position(), base.Rotation(), FieldOfView};
    // The shoulder offset turns with the base, while the arm length stays upright.
    if (arm)
        shot.Position += shot.Rotation * arm->ShoulderOffset + Axis::Up * arm->VerticalArmLength;
    // Comes last, because the aim depends on where the arm has put the camera.
    if (LookAt)
        shot.Rotation = LookRotation(LookAt->GetTransform().Position() - shot.Position);
    return shot;
}

void VirtualCamera::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<VirtualCameraSystem>().Cameras.Join(*this);
}
} // namespace Brackenvow
