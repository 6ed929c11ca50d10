#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/MeshPart.h"
#include "engine/render/QualitySettings.h"

#include <optional>

namespace Brackenvow
{
enum class ShadowCasting
{
    Off,
    /// For what moves: it casts a sun shadow at the high quality level only.
    Dynamic,
    /// For scenery. Moving it has all shadows drawn again.
    Static,
};

struct OutlineStyle
{
    Color Tint;
    /// In pixels of a picture 720 high.
    float Width;
};

struct DrawItem
{
    const MeshPart* Part = nullptr;
    Matrix World{1};
    /// For a skinned mesh, in place of `World`: the three rows of each bone's matrix.
    std::span<const Vector4> Bones;
    Bounds WorldBounds;
    ShadowCasting Shadows = ShadowCasting::Off;
    /// Counts `SceneView::Outlines` from 1; 0 for none. Items of one number share one silhouette.
    int Outline = 0;

    /// False only if it lies wholly outside the view.
    bool MayShow(const Matrix& viewProjection) const;
};

/// All that one picture of the world shows but its sprites. It points into the renderers, and is good until they
/// change.
struct SceneView
{
    static constexpr std::size_t MaxOutlines = 127;

    Matrix CameraToWorld{1};
    Matrix ViewProjection{1};
    /// In place of the sky.
    std::optional<Color> Background;
    Lighting Light;
    QualitySettings Quality;
    float Time = 0;
    std::vector<DrawItem> Items;
    std::vector<OutlineStyle> Outlines;

    Vector3 Eye() const { return CameraToWorld[3]; }
};
} // namespace Brackenvow
