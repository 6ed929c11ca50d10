#pragma once

#include "engine/render/MeshShader.h"

namespace Brackenvow
{
/// The world's depth as the sun sees it. It is kept until the sun or one of the casters changes.
class ShadowMap
{
public:
    /// Brings it up to date, which may bind another frame buffer. False when nothing in the view casts a shadow.
    bool Update(const SceneView& view);

    /// Hands it to the current surface shader.
    void Apply(Shader& shader, int unit) const;

private:
    /// Everything that the map depends on.
    struct Contents
    {
        Matrix ViewProjection{1};
        std::vector<std::pair<std::uint64_t, Matrix>> Casters;

        bool operator==(const Contents&) const = default;
    };

    void Allocate();
    void Draw(std::span<const DrawItem* const> casters, float time);

    MeshShader _shader{"shadow"};
    GpuObject _framebuffer;
    GpuObject _depth;
    Contents _contents;
    float _radius = 1;
};
} // namespace Brackenvow
