/*
 * Paints a SceneView into a canvas of its own, then brings that canvas to the target with a
 * full-screen pass. Solid surfaces go first and leave depth and stencil marks, on which the later
 * passes rely: sky, translucent surfaces, decals, outlines and effect sprites, in that order. The
 * passes share GL state, such as the stencil operation and the blend function set in Paint, so
 * moving one can change another. Canvases are kept between frames and remade when the size or
 * smoothing asks for it.
 */
#include "engine/render/ScenePainter.h"

#include "engine/assets/ContentFolder.h"
#include "engine/render/ColorVectors.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace Brackenvow
{
namespace
{
using Smoothing = QualitySettings::Smoothing;

constexpr int ShadowUnit = 1;

// The stencil notes which outline each pixel belongs to, and whether it shows a skinned mesh.
constexpr int OutlineBits = SceneView::MaxOutlines;
// A single bit above the outline numbers, which takes a MaxOutlines one below a power of two: with
// 7, the numbers fill bits 1, 2 and 4, and this is 8.
constexpr int SkinnedBit = OutlineBits + 1;

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

void SwitchAllOff()
{
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(capability);
    // Depth writes go back on, as a later glClear would otherwise leave the depth buffer
    // untouched.
    glDepthMask(GL_TRUE);
}

/// Solid items nearest first, so that hidden pixels are never shaded; then translucent ones farthest first.
auto SortVisible(const SceneView& view)
{
    // The pointers lead into view.Items, which must not change while they are in use.
    std::vector<const DrawItem*> solid;
    std::vector<const DrawItem*> translucent;
    for (const DrawItem& item : view.Items)
        if (item.MayShow(view.ViewProjection))
            (item.Part->Surface.Blend == Material::Blending::Opaque ? solid : translucent).push_back(&item);

    // Measures to the far side of the bounds, so wide surfaces count as distant. One 10 away with
    // a diagonal of 40 counts as 30, and if translucent is painted before a small item at 15.
    const auto farEdge = [eye = view.Eye()](const DrawItem* item) {
        return glm::distance(eye, item->WorldBounds.Center()) + glm::length(item->WorldBounds.Size()) / 2;
    };
    std::ranges::sort(solid, std::less(), farEdge);
    std::ranges::sort(translucent, std::greater(), farEdge);
    return std::pair(std::move(solid), std::move(translucent));
}

void SetMaterial(Shader& shader, const Material& material)
{
    shader.Set("uBaseColor", Rgba(material.BaseColor));
    shader.Set("uEmission", material.Emission);
    shader.Set("uGloss", material.Gloss);
    shader.Set("uRim", material.Rim);
    shader.Set("uFogShare", material.Fog);
    shader.Set("uRipple", material.Ripple);
    shader.Set("uUnlit", material.IsUnlit ? 1.0f : 0.0f);
    // One blend function serves all translucent materials, so additive ones differ by this value
    // and not by GL state.
    shader.Set("uCover", material.Blend == Material::Blending::Additive ? 0.0f : 1.0f);
    if (material.BaseTexture)
        material.BaseTexture->Bind();
}

void SetLighting(Shader& shader, const Lighting& light)
{
    shader.Set("uSunDirection", glm::normalize(light.SunDirection));
    // Exposure scales the light that falls on surfaces, but not the rim or the fog.
    shader.Set("uSunColor", Rgb(light.SunColor) * light.Exposure);
    shader.Set("uShadeColor", Rgb(light.ShadeColor) * light.Exposure);
    shader.Set("uBounceColor", Rgb(light.BounceColor) * light.Exposure);
    shader.Set("uRimColor", Rgb(light.RimColor) * light.RimStrength);
    shader.Set("uFogColor", Rgb(light.Horizon));
    // The middle value is the reciprocal of the fog's depth: from 20 to 70 it is 0.02. FogEnd must
    // differ from FogStart.
    shader.Set("uFog", Vector3(light.FogStart, 1 / (light.FogEnd - light.FogStart), light.FogMax));
}
} // namespace

ScenePainter::ScenePainter() : _atlas(Image::FromSvg(ReadContentFile(ContentFolder() / "textures/particles.svg"))) {}

void ScenePainter::Paint(const SceneView& view, SpriteBatch& decals, SpriteBatch& effects, RenderTarget& target)
{
    Gpu::CollectGarbage();
    // The host may have left any of these switched on.
    SwitchAllOff();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Comes before the canvas is bound, so it does not matter which framebuffer this leaves bound.
    const bool hasShadows = _shadows.Update(view);

    PrepareCanvas(view, target).Bind();
    const Color background = view.Background.value_or(Color::Black);
    // The canvas holds premultiplied alpha, so the clear colour is multiplied too.
    glClearColor(background.R * background.A, background.G * background.A, background.B * background.A, background.A);
    // The stencil mask also limits glClear, so it has to be fully open.
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const auto [solid, translucent] = SortVisible(view);
    BeginSurfaces(view, hasShadows);
    glEnable(GL_STENCIL_TEST);
    // Writes only where the depth test passes too, so each pixel ends up with the mark of the
    // frontmost solid item.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    PaintSurfaces(solid);
    glDisable(GL_STENCIL_TEST);
    // From here on depth is tested but not written: solids hide what lies behind them, while
    // translucent things do not cut each other off.
    glDepthMask(GL_FALSE);
    if (!view.Background)
        PaintSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintSurfaces(translucent);
    // Decals go before the outlines, whose stencil writes would erase the mark of skinned meshes.
    PaintDecals(view, decals);
    PaintOutlines(view, solid, target);
    PaintSprites(view, effects);

    SwitchAllOff();
    Finish(view, target);
}

// Returns the canvas to draw into. A target of 1280x720 at a scale of 0.75 gets 960x540, and tiny
// targets at least one pixel each way.
RenderTarget& ScenePainter::PrepareCanvas(const SceneView& view, const RenderTarget& target)
{
    const int width = std::max(1, int(float(target.Width()) * view.Quality.RenderScale));
    const int height = std::max(1, int(float(target.Height()) * view.Quality.RenderScale));
    if (!_canvas || _canvas->Width() != width || _canvas->Height() != height)
    {
        _canvas.emplace(width, height);
        // Must go along with the plain canvas, as copying between the two needs equal sizes.
        _multisampledCanvas.reset();
    }

    constexpr int Samples = 4;
    // Finish takes the presence of this canvas as the sign to resolve it, so it may not linger
    // when smoothing changes.
    if (view.Quality.Edges != Smoothing::Multisampled)
        _multisampledCanvas.reset();
    else if (!_multisampledCanvas)
        _multisampledCanvas.emplace(width, height, Samples);
    return _multisampledCanvas ? *_multisampledCanvas : *_canvas;
}

void ScenePainter::BeginSurfaces(const SceneView& view, bool hasShadows)
{
    const bool isSoft = view.Quality.Shadowing == QualitySettings::Shadows::Everything;
    _shadowFeatures = !hasShadows ? 0u
                      : isSoft    ? MeshShader::Shadowed | MeshShader::SoftShadowed
                                  : MeshShader::Shadowed;
    // Values common to all items are set in the callback. It holds `view` by reference, so the
    // view has to outlive the pass.
    _surface.Begin(view.ViewProjection, view.Time, [this, &view, hasShadows](Shader& shader) {
        shader.Set("uEye", view.Eye());
        SetLighting(shader, view.Light);
        if (hasShadows)
            _shadows.Apply(shader, ShadowUnit);
    });
}

void ScenePainter::PaintSurfaces(const Items& items)
{
    for (const DrawItem* item : items)
    {
        const Material& material = item->Part->Surface;
        // The features select the shader variant, which must be in use before its material values
        // are set.
        unsigned features = _shadowFeatures;
        if (material.BaseTexture)
            features |= MeshShader::Textured;
        if (material.Blend != Material::Blending::Opaque)
            features |= MeshShader::Blended;
        if (material.Ripple > 0)
            features |= MeshShader::Rippling;

        SetMaterial(_surface.Use(*item, features), material);
        Switch(GL_CULL_FACE, !material.IsDoubleSided);
        // A mirroring transform, such as a scale of -1 on one axis, reverses the winding; without
        // this, culling would remove the front faces.
        glFrontFace(glm::determinant(item->World) < 0 ? GL_CW : GL_CCW);
        // With a MaxOutlines of 7, a skinned item in outline 2 writes 2 | 8 = 10. This has no
        // effect in the translucent pass, where the stencil test is off.
        glStencilFunc(GL_ALWAYS, item->Outline | (item->Bones.empty() ? 0 : SkinnedBit), 0xFF);
        item->Part->Shape->Draw();
    }
    // Later passes set neither winding nor culling themselves.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void ScenePainter::PaintSky(const SceneView& view)
{
    _sky.Use();
    // Moving the eye to the origin leaves only rotation and projection, so the inverse yields view
    // directions and not positions.
    const Matrix withoutEye = view.ViewProjection * glm::translate(Matrix(1), view.Eye());
    _sky.Set("uClipToDirection", glm::inverse(withoutEye));
    _sky.Set("uTop", Rgb(view.Light.SkyTop));
    _sky.Set("uMiddle", Rgb(view.Light.SkyMiddle));
    _sky.Set("uHorizon", Rgb(view.Light.Horizon));
    _sky.Set("uSunDirection", glm::normalize(view.Light.SunDirection));
    _sky.Set("uSunGlow", Rgb(view.Light.SunColor) * view.Light.SunGlow);
    CoverScreen();
}

void ScenePainter::PaintOutlines(const SceneView& view, const Items& items, const RenderTarget& target)
{
    constexpr float ReferenceHeight = 720;
    // Clip space is 2 units high, so one reference pixel is 2 / 720, and x is narrowed by the
    // aspect ratio. At 1280x720 a width of 4 becomes about 0.00625 by 0.0111, which is 4 pixels
    // both ways.
    const Vector2 pixel = Vector2(float(target.Height()) / float(target.Width()), 1) * (2 / ReferenceHeight);

    // The replace operation from Paint still holds: a painted pixel takes the outline's number and
    // fails the test when the next item of that outline covers it.
    glEnable(GL_STENCIL_TEST);
    _outline.Begin(view.ViewProjection, view.Time, [eye = view.Eye()](Shader& shader) { shader.Set("uEye", eye); });
    for (const DrawItem* item : items)
    {
        if (item->Outline == 0)
            continue;
        const OutlineStyle& style = view.Outlines[std::size_t(item->Outline - 1)];
        Shader& shader = _outline.Use(*item);
        shader.Set("uColor", Rgba(style.Tint));
        shader.Set("uWidth", pixel * style.Width);
        // Only outside the silhouette, and each pixel once.
        glStencilFunc(GL_NOTEQUAL, item->Outline, OutlineBits);
        item->Part->Shape->DrawWelded();
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::PaintDecals(const SceneView& view, SpriteBatch& decals)
{
    // They fall on the scenery, and not on the feet that stand in them.
    glEnable(GL_STENCIL_TEST);
    // Compares the skinned bit alone, so outlined scenery still receives decals.
    glStencilFunc(GL_EQUAL, 0, SkinnedBit);
    // Without this, the replace operation would write 0 over the outline numbers that
    // PaintOutlines needs next.
    glStencilMask(0);
    PaintSprites(view, decals);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::PaintSprites(const SceneView& view, SpriteBatch& sprites)
{
    _sprites.Use();
    _sprites.Set("uViewProjection", view.ViewProjection);
    _sprites.Set("uEye", view.Eye());
    _atlas.Bind();
    sprites.Draw();
}

void ScenePainter::Finish(const SceneView& view, RenderTarget& target)
{
    if (_multisampledCanvas)
        _multisampledCanvas->CopyTo(*_canvas);

    // Has to follow the copy, which leaves the canvas bound for drawing.
    target.Bind();
    _canvas->BindColor(0);
    Shader& shader = view.Quality.Edges == Smoothing::Filtered ? _smoothingFinish : _finish;
    shader.Use();
    shader.Set("uSize", Vector2(_canvas->Width(), _canvas->Height()));
    // A view with a background of its own gets no vignette.
    shader.Set("uVignette", view.Background ? 0.0f : view.Light.Vignette);
    CoverScreen();
}

void ScenePainter::CoverScreen()
{
    if (!_noVertices)
        _noVertices = GpuObject(GpuObject::Kind::VertexArray);
    // The array has no attributes, so the vertex shader must place the one triangle by vertex
    // index, and nothing set up for a mesh is read.
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Gpu::Statistics().Count(1);
}
} // namespace Brackenvow
