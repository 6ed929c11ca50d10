#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace Brackenvow
{
/// Turns a view of the world into a picture: shadows, solid meshes, sky, translucent meshes, blob shadows, outlines,
/// effects, and a finishing pass. It owns the shaders and working buffers, and knows no scene objects. Main thread
/// only.
class ScenePainter
{
public:
    ScenePainter();

    /// Covers all of `target`, and leaves it bound with blending, culling and every test off.
    void Paint(const SceneView& view, SpriteBatch& decals, SpriteBatch& effects, RenderTarget& target);

private:
    using Items = std::vector<const DrawItem*>;

    RenderTarget& PrepareCanvas(const SceneView& view, const RenderTarget& target);
    void BeginSurfaces(const SceneView& view, bool hasShadows);
    void PaintSurfaces(const Items& items);
    void PaintSky(const SceneView& view);
    void PaintOutlines(const SceneView& view, const Items& items, const RenderTarget& target);
    void PaintDecals(const SceneView& view, SpriteBatch& decals);
    void PaintSprites(const SceneView& view, SpriteBatch& sprites);
    void Finish(const SceneView& view, RenderTarget& target);
    void CoverScreen();

    ShadowMap _shadows;
    MeshShader _surface{"surface"};
    unsigned _shadowFeatures = 0;
    MeshShader _outline{"outline"};
    Shader _sky{"sky"};
    Shader _sprites{"particles"};
    Shader _finish{"finish"};
    Shader _smoothingFinish{"finish", {"SMOOTH_EDGES"}};
    Texture _atlas;
    GpuObject _noVertices;
    std::optional<RenderTarget> _canvas;
    std::optional<RenderTarget> _multisampledCanvas;
};
} // namespace Brackenvow
