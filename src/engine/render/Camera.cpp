/*
 * Converts between world, clip and screen space for a camera. Screen conversions and the screen's
 * matrix share ScreenSlopes, so points, rays and the picture agree; a picture of a given aspect
 * bypasses its widening.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Brackenvow
{
Camera* Camera::Main(World& world)
{
    const auto& cameras = world.GetSystem<RenderSystem>().Cameras.Members();
    return cameras.empty() ? nullptr : cameras.back();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector4 clip = ScreenViewProjection() * Vector4(world, 1);
    // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels. The 1 only
    // avoids a division by zero in the camera's own plane.
    const float depth = clip.w == 0 ? 1 : clip.w;
    return {(Vector2(clip) / depth + 1.0f) / 2.0f * ScreenSize(), clip.w};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 local((screen / ScreenSize() * 2.0f - 1.0f) * ScreenSlopes(), 1);
    return {GetTransform().Position(), GetTransform().Rotation() * glm::normalize(local)};
}

Matrix Camera::CameraToWorld() const
{
    return Compose(GetTransform().Position(), GetTransform().Rotation(), Vector3(1));
}

Matrix Camera::ScreenViewProjection() const
{
    return ViewProjection(ScreenSlopes());
}

Matrix Camera::ViewProjection(float aspect) const
{
    return ViewProjection(Vector2(aspect, 1) * std::tan(glm::radians(FieldOfView) / 2));
}

Image Camera::Capture(int width, int height) const
{
    return GetWorld().GetSystem<RenderSystem>().Capture(*this, width, height);
}

void Camera::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<RenderSystem>().Cameras.Join(*this);
}

Vector2 Camera::ScreenSize() const
{
    return glm::max(GetWorld().GetSystem<RenderSystem>().ScreenSize, Vector2(1));
}

Vector2 Camera::ScreenSlopes() const
{
    const float aspect = ScreenSize().x / ScreenSize().y;
    // At 4:3 with a 16:9 design both slopes grow by 4/3, so the horizontal one is again 16/9 times
    // the tangent. On wider screens the factor stays 1.
    return Vector2(aspect, 1) * (std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0f, DesignAspect / aspect));
}

Matrix Camera::ViewProjection(Vector2 slopes) const
{
    return glm::perspectiveLH_NO(2 * std::atan(slopes.y), slopes.x / slopes.y, Near, Far) *
           glm::inverse(CameraToWorld());
}
} // namespace Brackenvow
