/*
 * Turns a loaded model into live objects. A first pass creates the tree with its poses, tags and
 * layers; a second adds renderers, colliders, effects and cameras, which may refer to objects
 * anywhere in the tree. Both passes use the index of a node to find its object.
 */
#include "engine/assets/Model.h"

#include "engine/animation/Animator.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/EffectPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brackenvow
{
namespace
{
// Without bones the node gets a plain renderer; with them, a skinned one whose bones point at the
// objects. Switching shadows off takes precedence, and static shadows need scenery that neither a
// clip nor a skin can move.
void AddRenderer(GameObject& object, const ModelNode& node, std::span<GameObject* const> objects, bool isScenery)
{
    MeshRenderer* renderer = nullptr;
    if (node.Bones.empty())
    {
        renderer = &object.AddComponent<MeshRenderer>(node.Parts);
    }
    else
    {
        auto& skinned = object.AddComponent<SkinnedMeshRenderer>(node.Parts, node.InverseBindPoses);
        for (const std::size_t bone : node.Bones)
            skinned.Bones.emplace_back(objects[bone]);
        renderer = &skinned;
    }

    if (!node.CastsShadows)
        renderer->Shadows = ShadowCasting::Off;
    else if (isScenery && !node.IsAnimated && node.Bones.empty())
        renderer->Shadows = ShadowCasting::Static;
}

// Adds one collider for each part, so a node with three parts and a box collider gets three boxes.
void AddColliders(GameObject& object, const ModelNode& node)
{
    for (const MeshPart& part : node.Parts)
    {
        if (node.Collider == ModelNode::Collision::Mesh)
            object.AddComponent<MeshCollider>(part.Shape);
        else if (node.Collider == ModelNode::Collision::Box)
            object.AddComponent<BoxCollider>(part.Shape->GetBounds().Center(), part.Shape->GetBounds().Size());
    }
}

// Does nothing unless a clip has exactly this name. The controller is linked to the clips while it
// can still be changed, before the animator receives it.
void LoopAmbientClip(GameObject& root, std::span<const std::shared_ptr<const AnimationClip>> clips)
{
    const std::string name = "Ambient";
    if (std::ranges::find(clips, name, &AnimationClip::Name) == clips.end())
        return;
    AnimatorController controller = {.Entry = name, .States = {{.Name = name, .Clip = name, .Loop = true}}};
    controller.Link(clips);
    root.AddComponent<Animator>(std::make_shared<AnimatorController>(std::move(controller)));
}
} // namespace

void Model::Build(GameObject& root) const
{
    std::vector<GameObject*> objects;
    for (const ModelNode& node : Nodes)
    {
        // A parent precedes its children in Nodes, so its object is already in the list.
        GameObject& object = (node.Parent ? *objects[*node.Parent] : root).CreateChild(node.Name);
        object.GetTransform().SetLocalPose(node.Placement.Position, node.Placement.Rotation, node.Placement.Scale);
        object.Tag = node.Tag;
        if (!node.Layer.empty())
            object.Layer = Layer::Named(node.Layer);
        objects.push_back(&object);
    }

    // Fireflies and smoke are already about when the scene opens.
    constexpr float AmbientHeadStart = 8;
    // Waits for the whole tree because a skin's bones may come later in the list than the node
    // that uses them.
    for (std::size_t index = 0; index < Nodes.size(); ++index)
    {
        const ModelNode& node = Nodes[index];
        GameObject& object = *objects[index];
        // A hidden node gets no renderer but keeps its colliders, so it can serve as an invisible
        // wall.
        if (!node.Parts.empty() && !node.IsHidden)
            AddRenderer(object, node, objects, IsStatic);
        AddColliders(object, node);
        if (node.AmbientEffect)
            object.AddComponent<EffectPlayer>(node.AmbientEffect, AmbientHeadStart);
        if (node.FieldOfView)
            object.AddComponent<VirtualCamera>().FieldOfView = *node.FieldOfView;
    }
    if (IsStatic)
        LoopAmbientClip(root, Clips);
}
} // namespace Brackenvow
