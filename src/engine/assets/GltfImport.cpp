/*
 * Converts a binary glTF file into a Model: parses it, then walks the default scene and adds skins
 * and clips. Meshes are imported first, then nodes are added depth first, which gives each a model
 * index and a path. Skins and clips refer to nodes by their number in the file, so they are
 * translated through the map that the walk fills and must come after it. Positions, rotations and
 * matrices are mirrored from right-handed to left-handed on the way.
 */
#include "engine/assets/GltfImport.h"

#include "engine/assets/GltfMeshes.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

namespace Brackenvow
{
namespace
{
using namespace Gltf;

/// Keeps the bytes as they are, for our own decoder with its bounds.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void* parsed)
{
    // An image inside a buffer is checked against that buffer before its bytes are copied. The
    // length is compared with what remains after the offset, so no sum can overflow: offset 900 in
    // 1000 bytes leaves room for 100.
    if (image->bufferView >= 0)
    {
        const auto& file = *static_cast<const tinygltf::Model*>(parsed);
        const tinygltf::BufferView& view = At(file.bufferViews, image->bufferView);
        const std::size_t available = At(file.buffers, view.buffer).data.size();
        if (view.byteOffset > available || view.byteLength > available - view.byteOffset)
            Fail("an image reaches beyond its buffer");
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(std::string_view bytes)
{
    tinygltf::Model file;
    tinygltf::TinyGLTF parser;
    // The loader receives this pointer as its last argument and looks up buffers through it, so it
    // must be the same model that the parser fills below.
    parser.SetImageLoader(KeepImage, &file);
    // Without file callbacks a model cannot make us open another file.
    parser.SetFsCallbacks({});
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     unsigned(bytes.size())))
        Fail(error);
    return file;
}

// Starts from the default pose and replaces what the node gives. A matrix is split into scale,
// rotation and position, with skew and perspective dropped; separate members, where present, then
// take precedence.
Pose ImportPose(const tinygltf::Node& node)
{
    Pose pose;
    if (node.matrix.size() == 16)
    {
        Vector3 skew;
        Vector4 perspective;
        glm::decompose(ImportMatrix(glm::make_mat4(node.matrix.data())), pose.Scale, pose.Rotation, pose.Position, skew,
                       perspective);
    }
    if (node.translation.size() == 3)
        pose.Position = ImportVector(glm::make_vec3(node.translation.data()));
    if (node.rotation.size() == 4)
    {
        // The file stores x, y, z, w, but the glm constructor takes w first. Scale needs no import
        // step, since mirroring X on both sides leaves a scale along the axes as it was.
        const Vector4 rotation = ImportRotation(glm::make_vec4(node.rotation.data()));
        pose.Rotation = glm::normalize(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z));
    }
    if (node.scale.size() == 3)
        pose.Scale = glm::make_vec3(node.scale.data());
    return pose;
}

// An empty name means no collider; an unknown one stops the import, so a misspelling does not pass
// unnoticed.
ModelNode::Collision ImportCollision(const std::string& name)
{
    if (name.empty())
        return ModelNode::Collision::None;
    if (name != "Mesh" && name != "Box")
        Fail(fmt::format("\"{}\" is no kind of collider", name));
    return name == "Mesh" ? ModelNode::Collision::Mesh : ModelNode::Collision::Box;
}

// Holds the state of one import. It keeps only a reference to the parsed file, which must outlive
// it, and Run moves the model out, so an importer serves once.
class Importer
{
public:
    explicit Importer(const tinygltf::Model& file) : _file(file), _meshes(ImportMeshes(file)) {}

    Model Run()
    {
        // A file that names no default scene has -1 here, and its first scene is used.
        const tinygltf::Scene& scene = At(_file.scenes, std::max(0, _file.defaultScene));
        _model.IsStatic = Extra(scene.extras, "Static", false);
        for (const int root : scene.nodes)
            AddNode(root, std::nullopt, 0);
        for (const auto& [source, index] : _nodeIndices)
            if (const tinygltf::Node& node = At(_file.nodes, source); node.skin >= 0)
                AddSkin(At(_file.skins, node.skin), _model.Nodes[index]);
        for (const tinygltf::Animation& animation : _file.animations)
            AddClip(animation);
        // One forward pass is enough because a parent stands before its children: if only node 0
        // has a track, its child 1 is marked and then 1's child 2. It has to follow the clips,
        // which set the first marks.
        for (ModelNode& node : _model.Nodes)
            node.IsAnimated |= node.Parent && _model.Nodes[*node.Parent].IsAnimated;
        return std::move(_model);
    }

private:
    void AddNode(int source, std::optional<std::size_t> parent, int depth)
    {
        constexpr int MaxDepth = 128;
        const tinygltf::Node& node = At(_file.nodes, source);
        const std::size_t index = _model.Nodes.size();
        // A node met twice is either shared by two parents or part of a cycle. The depth limit
        // keeps a long chain from exhausting the stack.
        if (depth > MaxDepth || !_nodeIndices.emplace(source, index).second)
            Fail("its nodes do not form a tree");

        // This reference holds only until the recursion below, where adding children may
        // reallocate Nodes. Finish with it before that loop.
        ModelNode& added = _model.Nodes.emplace_back(ModelNode{
            .Name = node.name.empty() ? fmt::format("Node {}", source) : node.name,
            .Parent = parent,
            .Placement = ImportPose(node),
            .Tag = Extra(node.extras, "Tag"),
            .Layer = Extra(node.extras, "Layer"),
            .IsHidden = Extra(node.extras, "Hidden", false),
            .CastsShadows = Extra(node.extras, "CastShadows", true),
            .Collider = ImportCollision(Extra(node.extras, "Collider")),
            .EffectKey = Extra(node.extras, "Effect"),
        });
        // Paths run parallel to Nodes, for example "Body/Arm/Hand". Clips use them to name what
        // they move.
        _paths.push_back(parent ? _paths[*parent] + "/" + added.Name : added.Name);
        if (node.mesh >= 0)
            added.Parts = At(_meshes, node.mesh);
        if (node.camera >= 0 && At(_file.cameras, node.camera).type == "perspective")
        {
            added.FieldOfView = glm::degrees(float(At(_file.cameras, node.camera).perspective.yfov));
            // A glTF camera looks backwards along Z.
            added.Placement.Rotation *= Quaternion(0, 0, 1, 0);
        }
        for (const int child : node.children)
            AddNode(child, index, depth + 1);
    }

    // Translates a node number of the file into an index in the model. The two differ: if the
    // scene starts with file node 5, that becomes index 0.
    std::size_t NodeIndex(int source) const
    {
        const auto found = _nodeIndices.find(source);
        if (found == _nodeIndices.end())
            Fail("a skin or clip uses a node outside the scene");
        return found->second;
    }

    void AddSkin(const tinygltf::Skin& skin, ModelNode& node) const
    {
        if (skin.joints.size() > SkinnedMeshRenderer::MaxBones)
            Fail(fmt::format("a skin has more than {} joints", SkinnedMeshRenderer::MaxBones));
        for (const int joint : skin.joints)
            node.Bones.push_back(NodeIndex(joint));
        if (skin.inverseBindMatrices >= 0)
            for (const Matrix& matrix : ReadMatrices(_file, skin.inverseBindMatrices))
                node.InverseBindPoses.push_back(ImportMatrix(matrix));
        // Leaves exactly one matrix for each bone: missing ones become the identity and surplus
        // ones are dropped.
        node.InverseBindPoses.resize(node.Bones.size(), Matrix(1));

        // The largest of a vertex's four joints is tested whatever its weight, so with 20 bones
        // the highest joint accepted is 19.
        for (const MeshPart& part : node.Parts)
            for (const Vertex& vertex : part.Shape->Vertices())
                if (std::ranges::max(vertex.Joints) >= node.Bones.size())
                    Fail("a vertex follows a joint that its skin does not have");
    }

    void AddClip(const tinygltf::Animation& animation)
    {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
        {
            // Must be skipped before ImportTrack, which takes any property other than translation
            // and rotation for scale.
            if (channel.target_path == "weights")
                continue;
            const std::size_t node = NodeIndex(channel.target_node);
            _model.Nodes[node].IsAnimated = true;
            AnimationTrack& track =
                clip->Tracks.emplace_back(ImportTrack(At(animation.samplers, channel.sampler), channel.target_path));
            track.Path = _paths[node];
            // The last time is the greatest because ImportTrack insists on sorted times, and it
            // exists because an accessor with no elements is refused.
            clip->Duration = std::max(clip->Duration, track.Times.back());
        }
        _model.Clips.push_back(std::move(clip));
    }

    AnimationTrack ImportTrack(const tinygltf::AnimationSampler& sampler, const std::string& property) const
    {
        using enum AnimationTrack::Property;
        AnimationTrack track = {.Animates = property == "translation" ? Position
                                            : property == "rotation"  ? Rotation
                                                                      : Scale,
                                .IsStepped = sampler.interpolation == "STEP"};
        // Times are single numbers, so each arrives in x with the other components blank.
        for (const Vector4& time : ReadVectors(_file, sampler.input))
            track.Times.push_back(time.x);

        // A spline's values stand between two tangents, which are left out.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vector4> values = ReadVectors(_file, sampler.output);
        if (values.size() != track.Times.size() * stride || !std::ranges::is_sorted(track.Times))
            Fail("a clip's times and values do not match");
        // For a spline the stride is 3 and the start 3 / 2 = 1, so entries 1, 4, 7 are taken;
        // otherwise the start is 1 / 2 = 0 and each entry is used. Three spline keys therefore
        // need nine values.
        for (std::size_t index = stride / 2; index < values.size(); index += stride)
        {
            const Vector4 value = values[index];
            track.Values.push_back(track.Animates == Position   ? Vector4(ImportVector(value), 0)
                                   : track.Animates == Rotation ? ImportRotation(value)
                                                                : value);
        }
        return track;
    }

    const tinygltf::Model& _file;
    std::vector<std::vector<MeshPart>> _meshes;
    // From node number in the file to index in the model. It also serves as the record of visited
    // nodes.
    std::map<int, std::size_t> _nodeIndices;
    std::vector<std::string> _paths;
    Model _model;
};
} // namespace

Model ImportGltf(std::string_view bytes)
{
    // The parsed file is a temporary that lives until the end of this statement, long enough for
    // the importer's reference to it.
    return Importer(Parse(bytes)).Run();
}
} // namespace Brackenvow
