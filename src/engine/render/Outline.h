#pragma once

#include "engine/render/MeshRenderer.h"

namespace Brackenvow
{
/// While enabled, draws one coloured line around the joint silhouette of the renderers that it has collected.
class Outline final : public Component
{
public:
    /// A clear colour draws nothing.
    Color Tint = Color::Clear;
    /// In pixels of a screen 720 high.
    float Width = 4;

    /// Collects the renderers of its object and all below it.
    void UpdateRenderers();
    /// Has the collected renderers drawn with the outline's mask and fill.
    void AddMaterials();
    /// Both of the above, for when parts were attached after the outline was created.
    void Reinitialize();

    /// Whether more than two renderers are collected.
    bool HasMeshes() const { return _renderers.size() > 2; }

private:
    void OnCreate() override { UpdateRenderers(); }
    void OnEnable() override { AddMaterials(); }

    std::vector<Handle<MeshRenderer>> _renderers;
};
} // namespace Brackenvow
