#pragma once

#include "engine/render/Image.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Math.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace Brackenvow
{
class Camera;
class GroundDecal;
class MeshRenderer;
class RenderTarget;
class SceneLighting;
class World;

/// Knows what a world has to show, and draws it when asked. Until then it needs no GL context and does no work.
class RenderSystem final : public System
{
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// In pixels. The host keeps it up to date, whether or not anything is drawn.
    Vector2 ScreenSize{1280, 720};
    QualitySettings Quality;

    /// Covers `screen` with what the main camera sees, or with black if there is none. Leaves it bound, with blending,
    /// culling and every test off.
    void DrawScreen(RenderTarget& screen);
    /// See `Camera::Capture`.
    Image Capture(const Camera& camera, int width, int height);

    Roster<Camera> Cameras;
    Roster<MeshRenderer> Meshes;
    Roster<GroundDecal> Decals;
    Roster<SceneLighting> Lights;

private:
    struct Tools;

    void Draw(const Camera& camera, const Matrix& viewProjection, const QualitySettings& quality, RenderTarget& target);

    World& _world;
    std::unique_ptr<Tools> _tools;
};
} // namespace Brackenvow
