/*
 * Turns the members of a world's rosters into one SceneView and two sprite batches, and has a
 * ScenePainter paint them into a target. DrawScreen and Capture differ in camera projection,
 * quality and target, and meet in Draw. Objects outside the layers that the camera sees are left
 * out while collecting.
 */
#include "engine/render/RenderSystem.h"

#include "base/Scheduler.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectSystem.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/Outline.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace Brackenvow
{
namespace
{
// Appends the items of visible renderers and gives them outline numbers. These start at 1, because
// 0 means no outline.
void CollectMeshes(std::span<MeshRenderer* const> renderers, LayerMask layers, SceneView& view)
{
    std::map<const Outline*, int> outlineNumbers;
    for (MeshRenderer* renderer : renderers)
    {
        if (!renderer->GetObject().Layer.IsIn(layers))
            continue;
        // A renderer may submit several items; those from here on are its own. They are submitted
        // before the outline is looked at, so a mesh without a usable outline is still drawn.
        const std::size_t first = view.Items.size();
        renderer->Submit(view.Items);

        const Outline* outline = renderer->OutlinedBy.Get();
        if (!outline || !outline->IsActiveAndEnabled() || outline->Tint.A <= 0 ||
            view.Outlines.size() == SceneView::MaxOutlines)
            continue;
        // Renderers that share an outline share its number, which joins their silhouettes. The
        // number is one more than the index in view.Outlines: the first outline gets 1 and lies at
        // index 0.
        const auto [number, isNew] = outlineNumbers.try_emplace(outline, int(view.Outlines.size()) + 1);
        if (isNew)
            view.Outlines.push_back({outline->Tint, outline->Width});
        for (DrawItem& item : std::span(view.Items).subspan(first))
            item.Outline = number->second;
    }
}
} // namespace

// Decals and effects have separate batches because the painter draws them at different stages.
struct RenderSystem::Tools
{
    ScenePainter Painter;
    SpriteBatch DecalSprites;
    SpriteBatch EffectSprites;
};

RenderSystem::RenderSystem(World& world) : _world(world) {}

// Defined here, where Tools is complete, as the unique_ptr needs that to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::DrawScreen(RenderTarget& screen)
{
    if (const Camera* camera = Camera::Main(_world))
        return Draw(*camera, camera->ScreenViewProjection(), Quality, screen);

    screen.Bind();
    // glClear keeps to the scissor rectangle, which could leave part of the screen uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image RenderSystem::Capture(const Camera& camera, int width, int height)
{
    RenderTarget target(width, height);
    // Captures use the highest level, whatever Quality is set for the screen.
    const auto best = QualitySettings::OfLevel(QualitySettings::LevelCount - 1);
    Draw(camera, camera.ViewProjection(float(width) / float(height)), best, target);
    return target.ReadPixels();
}

void RenderSystem::Draw(const Camera& camera, const Matrix& viewProjection, const QualitySettings& quality,
                        RenderTarget& target)
{
    // Made on the first draw, since a world that is never drawn may have no GL context.
    if (!_tools)
        _tools = std::make_unique<Tools>();

    SceneView view = {.CameraToWorld = camera.CameraToWorld(),
                      .ViewProjection = viewProjection,
                      .Background = camera.Background,
                      .Light = Lights.Members().empty() ? Lighting() : Lights.Members().back()->Settings,
                      .Quality = quality,
                      .Time = float(_world.GetScheduler().Time())};
    CollectMeshes(Meshes.Members(), camera.Sees, view);

    _tools->DecalSprites.Begin(view.CameraToWorld);
    for (const GroundDecal* decal : Decals.Members())
        if (decal->GetObject().Layer.IsIn(camera.Sees))
            decal->Draw(_tools->DecalSprites);
    _tools->EffectSprites.Begin(view.CameraToWorld);
    _world.GetSystem<EffectSystem>().Draw(_tools->EffectSprites, camera.Sees);

    _tools->Painter.Paint(view, _tools->DecalSprites, _tools->EffectSprites, target);
}
} // namespace Brackenvow
