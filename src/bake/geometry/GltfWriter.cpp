/*
 * Collects nodes, materials, meshes, skins and clips in a glTF model held in memory, and writes it
 * out as one binary string. Vertex, index, skin and clip data goes through AddAccessor into a
 * single buffer, and the parts refer to each other by the index that Push returns. Nodes and
 * materials therefore come before the meshes and clips that name them, and Finish comes last.
 * Positions are mirrored and scaled on the way in, with normals, rotations and triangle order
 * adjusted to match.
 */
#include "bake/geometry/GltfWriter.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace Brackenvow::Bake
{

namespace
{

constexpr int Real = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int Byte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int Short = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int Integer = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
constexpr int PerVertex = TINYGLTF_TARGET_ARRAY_BUFFER;

template <class T>
int Push(std::vector<T>& list, T item)
{
    list.push_back(std::move(item));
    return static_cast<int>(list.size() - 1);
}

template <class Range, class Function>
auto Collect(const Range& range, Function function)
{
    std::vector<decltype(function(*std::begin(range)))> results;
    for (const auto& item : range)
        results.push_back(function(item));
    return results;
}

// Works through arrays and objects by calling itself. Numbers become doubles, null becomes an
// empty value, and a repeated member name keeps its first value.
tinygltf::Value ToExtras(const JsonValue& json)
{
    switch (json.GetKind())
    {
    case JsonValue::Kind::Bool:
        return tinygltf::Value(json.Text() == "true");
    case JsonValue::Kind::Number:
        return tinygltf::Value(std::stod(json.Text()));
    case JsonValue::Kind::String:
        return tinygltf::Value(json.Text());
    case JsonValue::Kind::Array:
        return tinygltf::Value(Collect(json.Items(), ToExtras));
    case JsonValue::Kind::Object:
    {
        tinygltf::Value::Object object;
        for (const JsonMember& member : json.Members())
            object.emplace(member.Name, ToExtras(member.Value));
        return tinygltf::Value(std::move(object));
    }
    case JsonValue::Kind::Null:
        break;
    }
    return {};
}

struct Influences
{
    glm::u8vec4 Joints{0};
    vec4 Weights{0};
};

/// The four joints that pull hardest.
Influences InfluencesOn(const Vertex& vertex, std::span<const Joint> joints)
{
    const auto weightOf = [&](std::size_t joint) { return vertex.Weights[joints[joint].Bone]; };
    std::vector<std::size_t> order(joints.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that joints with equal weights keep their order and the output is repeatable.
    std::ranges::stable_sort(order, std::greater(), weightOf);

    Influences influences;
    for (int i = 0; i < 4 && i < std::ssize(order) && weightOf(order[i]) > 0; ++i)
    {
        // The index counts within `joints`, as glTF expects, and not within the skeleton.
        influences.Joints[i] = static_cast<std::uint8_t>(order[i]);
        influences.Weights[i] = weightOf(order[i]);
    }
    // Dropping weaker joints leaves a sum below 1: 0.5, 0.3, 0.1 and 0.06 add up to 0.96 and
    // become about 0.52, 0.31, 0.10 and 0.06. At least one weight must be above 0 for this
    // division.
    influences.Weights /= glm::dot(influences.Weights, vec4(1));
    return influences;
}

glm::u16vec4 PackColor(const Vertex& vertex)
{
    // glTF takes vertex colours as linear. An sRGB value of 0.5 becomes about 0.214 and is stored
    // as 14027; alpha is always full.
    return glm::round(vec4(glm::convertSRGBToLinear(glm::clamp(vertex.Color, 0.0f, 1.0f)), 1) * 65535.0f);
}

glm::u8vec4 PackSurface(const Vertex& vertex)
{
    return glm::round(glm::clamp(vec4(vertex.Glow, vertex.Gloss, vertex.Sway, 0), 0.0f, 1.0f) * 255.0f);
}

// The list must not be empty. glTF requires these bounds for positions.
void SetBounds(tinygltf::Accessor& accessor, const std::vector<vec3>& positions)
{
    vec3 low = positions.front(), high = low;
    for (const vec3 position : positions)
    {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    accessor.minValues = {low.x, low.y, low.z};
    accessor.maxValues = {high.x, high.y, high.z};
}

} // namespace

GltfWriter::GltfWriter(float scale, const JsonValue& sceneExtras)
    : _model(std::make_unique<tinygltf::Model>()), _scale(scale)
{
    _model->asset.generator = "brackenvow-bake";
    // AddAccessor writes to this buffer and AddNode to the scene below, so both must exist before
    // the first call.
    _model->buffers.emplace_back();
    _model->scenes.emplace_back().extras = ToExtras(sceneExtras);
    _model->defaultScene = 0;
}

// Defined here because the header only declares the model's type, and deleting the model needs the
// full one.
GltfWriter::~GltfWriter() = default;

template <class Element>
int GltfWriter::AddAccessor(const std::vector<Element>& elements, int type, int component, int target)
{
    // Each view starts where the last one ended, without padding. That stays aligned because the
    // size of each element type used here is a multiple of 4 bytes; a type of another size would
    // break it.
    std::vector<unsigned char>& buffer = _model->buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = elements.size() * sizeof(Element);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Push(_model->bufferViews, view);
    accessor.count = elements.size();
    accessor.type = type;
    accessor.componentType = component;
    return Push(_model->accessors, accessor);
}

int GltfWriter::AddNode(const std::string& name, std::optional<int> parent, vec3 position, const JsonValue& extras)
{
    tinygltf::Node node;
    node.name = name;
    node.extras = ToExtras(extras);
    // glTF takes a missing translation as zero.
    if (const vec3 at = Converted(position); at != vec3(0))
        node.translation = {at.x, at.y, at.z};
    // The parent's list of children is looked up only after this push, which may move the nodes in
    // memory.
    const int index = Push(_model->nodes, node);
    (parent ? _model->nodes[*parent].children : _model->scenes.front().nodes).push_back(index);
    return index;
}

int GltfWriter::AddMaterial(const std::string& name, const JsonValue& extras)
{
    tinygltf::Material material;
    material.name = name;
    // The glTF default is 1, fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.extras = ToExtras(extras);
    return Push(_model->materials, material);
}

void GltfWriter::SetMesh(int node, const Mesh& mesh, int material, std::span<const Joint> joints)
{
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    // The reference that this returns holds only until the next accessor is added, so callers use
    // it at once.
    const auto add = [&](const char* name, const auto& values, int type, int component) -> tinygltf::Accessor& {
        primitive.attributes[name] = AddAccessor(values, type, component, PerVertex);
        return _model->accessors.back();
    };

    const auto positions = Collect(mesh.Vertices, [&](const Vertex& vertex) { return Converted(vertex.Position); });
    // Normals are mirrored but not scaled, so they keep their length.
    const auto normals = Collect(mesh.Vertices, [](const Vertex& vertex) { return vertex.Normal * MirrorX; });
    SetBounds(add("POSITION", positions, TINYGLTF_TYPE_VEC3, Real), positions);
    add("NORMAL", normals, TINYGLTF_TYPE_VEC3, Real);
    add("COLOR_0", Collect(mesh.Vertices, PackColor), TINYGLTF_TYPE_VEC4, Short).normalized = true;
    // glTF wants a leading underscore on attributes of an application's own.
    add("_SURFACE", Collect(mesh.Vertices, PackSurface), TINYGLTF_TYPE_VEC4, Byte).normalized = true;
    if (!joints.empty())
    {
        const auto pulls = Collect(mesh.Vertices, [&](const Vertex& vertex) { return InfluencesOn(vertex, joints); });
        add("JOINTS_0", Collect(pulls, [](const Influences& pull) { return pull.Joints; }), TINYGLTF_TYPE_VEC4, Byte);
        add("WEIGHTS_0", Collect(pulls, [](const Influences& pull) { return pull.Weights; }), TINYGLTF_TYPE_VEC4, Real);
        _model->nodes[node].skin = AddSkin(joints);
    }

    // Mirroring turned every triangle inside out.
    std::vector<unsigned> indices;
    for (const auto& [a, b, c] : mesh.Triangles)
        indices.insert(indices.end(), {a, c, b});
    primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, Integer, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

    tinygltf::Mesh written;
    written.primitives.push_back(std::move(primitive));
    _model->nodes[node].mesh = Push(_model->meshes, written);
}

int GltfWriter::AddSkin(std::span<const Joint> joints)
{
    // Joints rest without rotation or scale, so undoing the rest pose takes only a shift. At scale
    // 1 a joint at (0.2, 1, 0) is converted to (-0.2, 1, 0) and gets the shift (0.2, -1, 0).
    const auto unbind = [&](const Joint& joint) { return glm::translate(mat4(1), -Converted(joint.Position)); };
    tinygltf::Skin skin;
    skin.joints = Collect(joints, [](const Joint& joint) { return joint.Node; });
    skin.inverseBindMatrices = AddAccessor(Collect(joints, unbind), TINYGLTF_TYPE_MAT4, Real);
    return Push(_model->skins, skin);
}

void GltfWriter::AddClip(const std::string& name, std::span<const float> times, std::span<const NodeMotion> motions)
{
    // The channels share these times, so each list of a motion that is not empty needs one value
    // per time. `times` must be ascending and not empty, as its ends serve as the bounds.
    const int input = AddAccessor(std::vector(times.begin(), times.end()), TINYGLTF_TYPE_SCALAR, Real);
    _model->accessors[input].minValues = {times.front()};
    _model->accessors[input].maxValues = {times.back()};

    tinygltf::Animation animation;
    animation.name = name;
    const auto add = [&](int node, const char* path, const auto& values, int type) {
        if (values.empty())
            return;
        tinygltf::AnimationSampler sampler;
        sampler.input = input;
        sampler.output = AddAccessor(values, type, Real);
        tinygltf::AnimationChannel channel;
        channel.sampler = Push(animation.samplers, sampler);
        channel.target_node = node;
        channel.target_path = path;
        animation.channels.push_back(channel);
    };
    for (const NodeMotion& motion : motions)
    {
        const auto positions = Collect(motion.Positions, [&](vec3 position) { return Converted(position); });
        // Mirroring across X keeps the part of the turn about X and reverses the parts about Y and
        // Z.
        const auto rotations = Collect(motion.Rotations, [](quat q) { return vec4(q.x, -q.y, -q.z, q.w); });
        add(motion.Node, "translation", positions, TINYGLTF_TYPE_VEC3);
        add(motion.Node, "rotation", rotations, TINYGLTF_TYPE_VEC4);
        add(motion.Node, "scale", motion.Scales, TINYGLTF_TYPE_VEC3);
    }
    _model->animations.push_back(std::move(animation));
}

std::string GltfWriter::Finish()
{
    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(_model.get(), bytes, /*prettyPrint=*/false, /*writeBinary=*/true))
        throw std::runtime_error("The model could not be written as glTF");
    return std::move(bytes).str();
}

} // namespace Brackenvow::Bake
