#pragma once

#include "bake/geometry/Mesh.h"
#include "base/JsonValue.h"

#include <memory>
#include <optional>

namespace tinygltf
{
class Model;
}

namespace Brackenvow::Bake
{

/// The pose of a node in each frame of a clip. A channel that is empty is not animated.
struct NodeMotion
{
    int Node = 0;
    std::vector<vec3> Positions;
    std::vector<quat> Rotations;
    std::vector<vec3> Scales;
};

/// A node that moves a skinned mesh: the bone whose weights it takes, and where it rests in the model.
struct Joint
{
    int Node;
    std::size_t Bone;
    vec3 Position;
};

/// Assembles one binary glTF file. It takes the engine's left-handed space and writes glTF's right-handed one.
class GltfWriter
{
public:
    /// All lengths are multiplied by `scale`.
    explicit GltfWriter(float scale = 1, const JsonValue& sceneExtras = {});
    ~GltfWriter();

    /// Returns the node's index. Without a parent it is a root of the scene.
    int AddNode(const std::string& name, std::optional<int> parent = {}, vec3 position = vec3(0),
                const JsonValue& extras = {});
    int AddMaterial(const std::string& name, const JsonValue& extras = {});
    /// The mesh is skinned when joints are given; they must cover every bone that it has weights for.
    void SetMesh(int node, const Mesh& mesh, int material, std::span<const Joint> joints = {});
    void AddClip(const std::string& name, std::span<const float> times, std::span<const NodeMotion> motions);

    std::string Finish();

private:
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int component, int target = 0);
    int AddSkin(std::span<const Joint> joints);
    vec3 Converted(vec3 position) const { return position * MirrorX * _scale; }

    std::unique_ptr<tinygltf::Model> _model;
    float _scale;
};

} // namespace Brackenvow::Bake
