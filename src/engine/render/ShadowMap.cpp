/*
 * Draws the depth of shadow casters from the sun's side into a square texture, and gives surface
 * shaders what they need to look it up. Update picks the casters, compares them with those of the
 * last drawing, and calls Draw if something differs or a caster is skinned. Apply uses the matrix
 * and radius that Update stored, so it belongs after an Update that returned true.
 */
#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Brackenvow
{
namespace
{
constexpr int Resolution = 2048;

// The box is centred on the shadow centre and looks away from the sun. With a radius of 20 it is
// 40 wide and high, and runs from 60 towards the sun to 20 beyond the centre. The sun direction
// must not be zero.
Matrix SunViewProjection(const Lighting& light)
{
    const float radius = light.ShadowRadius;
    const Vector3 sun = glm::normalize(light.SunDirection);
    // With the sun within about 8 degrees of vertical, Up would be nearly parallel to the line of
    // sight and give no stable sideways axis.
    const Vector3 up = std::abs(sun.y) > 0.99f ? Axis::Forward : Axis::Up;
    // It reaches further towards the sun, since a tall tree outside the ball throws its shadow into it.
    return glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, radius) *
           glm::lookAtLH(light.ShadowCenter, light.ShadowCenter - sun, up);
}

// Translucent items cast nothing at any level. A level other than the two named here admits no
// caster, which makes Update return false.
bool Casts(const DrawItem& item, QualitySettings::Shadows level)
{
    using enum QualitySettings::Shadows;
    if (item.Part->Surface.Blend != Material::Blending::Opaque || item.Shadows == ShadowCasting::Off)
        return false;
    return level == Everything || (level == Scenery && item.Shadows == ShadowCasting::Static);
}
} // namespace

bool ShadowMap::Update(const SceneView& view)
{
    Contents contents = {SunViewProjection(view.Light)};
    std::vector<const DrawItem*> casters;
    bool hasMovingCasters = false;
    for (const DrawItem& item : view.Items)
    {
        // Culling is against the sun's box and not the camera's view, since something off screen
        // can still throw a shadow into the picture.
        if (!Casts(item, view.Quality.Shadowing) || !item.MayShow(contents.ViewProjection))
            continue;
        casters.push_back(&item);
        // The order counts in the comparison, so the same casters in another order are drawn
        // again.
        contents.Casters.emplace_back(item.Part->Shape->Id(), item.World);
        // Bone matrices are not part of Contents, so a skinned caster forces a new drawing at
        // every call.
        hasMovingCasters |= !item.Bones.empty();
    }
    // The old map and its contents stay untouched, and serve again if the same casters return.
    if (casters.empty())
        return false;
    if (_framebuffer && !hasMovingCasters && contents == _contents)
        return true;

    // Must precede Draw, which takes its matrix from `_contents`.
    _contents = std::move(contents);
    _radius = view.Light.ShadowRadius;
    if (!_framebuffer)
        Allocate();
    Draw(casters, view.Time);
    return true;
}

void ShadowMap::Apply(Shader& shader, int unit) const
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    shader.Set("uShadowMap", unit);
    // Clip space runs from -1 to 1, texture coordinates and stored depth from 0 to 1. The scale
    // applies first: -1 becomes -0.5, then 0.
    const Matrix clipToTexture = glm::scale(glm::translate(Matrix(1), Vector3(0.5f)), Vector3(0.5f));
    shader.Set("uWorldToShadow", clipToTexture * _contents.ViewProjection);
    // A texel covers 2 * radius / 2048 of the world: at a radius of 20 about 0.02, which makes the
    // bias about 0.04.
    shader.Set("uShadowTexel", 1.0f / Resolution);
    // Looking the shadow up two texels above a surface keeps it from shading itself.
    shader.Set("uShadowBias", 2 * (2 * _radius / Resolution));
}

void ShadowMap::Allocate()
{
    _depth = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Resolution, Resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the outcome of a depth comparison instead of the depth, and linear
    // filtering can soften it between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    _framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
}

void ShadowMap::Draw(std::span<const DrawItem* const> casters, float time)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, Resolution, Resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a surface write depth, so open or thin meshes cast whichever way they face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the sun, more so on steep slopes, against surfaces shading
    // themselves. The offset is switched off again below, but the frame buffer and viewport are
    // not put back.
    glPolygonOffset(1.5f, 4);

    _shader.Begin(_contents.ViewProjection, time);
    for (const DrawItem* item : casters)
    {
        _shader.Use(*item);
        item->Part->Shape->Draw();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}
} // namespace Brackenvow
