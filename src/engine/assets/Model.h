#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Template.h"

#include <optional>

namespace Brackenvow
{
struct Effect;

struct ModelNode
{
    enum class Collision
    {
        None,
        Mesh,
        /// The bounds of the mesh.
        Box,
    };

    std::string Name;
    /// An earlier node; none for a child of the model's root.
    std::optional<std::size_t> Parent;
    Pose Placement;
    std::string Tag;
    std::string Layer;

    std::vector<MeshPart> Parts;
    std::vector<std::size_t> Bones;
    std::vector<Matrix> InverseBindPoses;
    bool IsHidden = false;
    bool CastsShadows = true;
    /// Whether a clip moves it or an ancestor.
    bool IsAnimated = false;
    Collision Collider = Collision::None;

    std::string EffectKey;
    std::shared_ptr<const Effect> AmbientEffect;
    /// Set for a virtual camera.
    std::optional<float> FieldOfView;
};

/// A tree of objects with their meshes and clips, as read from a file. Shared, and never changed once loaded.
struct Model
{
    /// Creates the objects below `root`. They keep their meshes alive, so the model may go before them.
    void Build(GameObject& root) const;

    std::vector<ModelNode> Nodes;
    std::vector<std::shared_ptr<const AnimationClip>> Clips;
    /// Scenery: what no clip moves casts shadows that are drawn only once, and a clip named "Ambient" loops by itself.
    bool IsStatic = false;
};
} // namespace Brackenvow
