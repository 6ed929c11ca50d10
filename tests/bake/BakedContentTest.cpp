/*
 * Checks the baked game content on disk: the models of each creature type and place, against the
 * JSON tables that refer to them. Nothing is baked here, so the content directory must be filled
 * before these tests run. The helpers load a GLB file, view its vertex and key data and walk its
 * node tree. Two parameterised fixtures use them, BakedCreature once per type and BakedPlace once
 * per scene. A file that cannot be loaded throws and so fails its test.
 */
#include "bake/geometry/Math.h"
#include "bake/pipeline/Files.h"
#include "bake/pipeline/Source.h"
#include "common/Paths.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <set>

namespace Brackenvow::Bake
{
namespace
{

using testing::Contains;
using Testing::ContentDirectory;

// In triangles, for a whole creature with one part in every slot.
constexpr std::size_t CreatureBudget = 4000;
// In triangles, for a place together with the creatures that stand in it.
constexpr std::size_t FrameBudget = 50'000;

// Tables write keys with spaces and files have underscores: "Tidefang/teeth 1" is read from
// models/Tidefang/teeth_1.glb.
tinygltf::Model Load(std::string key)
{
    std::ranges::replace(key, ' ', '_');
    tinygltf::Model model;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning,
                                                 ContentDirectory() / "models" / (key + ".glb")))
        throw std::runtime_error(key + ": " + error);
    return model;
}

// Views an accessor's values in place, so the model must outlive the span. It expects the values
// tightly packed from the start of their buffer view, in the first buffer, and T to match their
// type.
template <class T>
std::span<const T> Read(const tinygltf::Model& model, int accessor)
{
    const std::size_t offset = model.bufferViews[model.accessors[accessor].bufferView].byteOffset;
    return {reinterpret_cast<const T*>(&model.buffers[0].data[offset]), model.accessors[accessor].count};
}

// Takes the first primitive of each mesh, which must be indexed: 36 indices are 12 triangles. A
// mesh counts once, however many nodes show it.
std::size_t TrianglesOf(const tinygltf::Model& model)
{
    std::size_t triangles = 0;
    for (const tinygltf::Mesh& mesh : model.meshes)
        triangles += model.accessors[mesh.primitives.at(0).indices].count / 3;
    return triangles;
}

const tinygltf::Node& NodeNamed(const tinygltf::Model& model, const std::string& name)
{
    const auto node = std::ranges::find(model.nodes, name, &tinygltf::Node::name);
    if (node == model.nodes.end())
        throw std::runtime_error("There is no node " + name);
    return *node;
}

// The names of the node itself and of everything below it, at any depth.
std::set<std::string> NamesFrom(const tinygltf::Model& model, const tinygltf::Node& node)
{
    std::set names{node.name};
    for (const int child : node.children)
        names.merge(NamesFrom(model, model.nodes[child]));
    return names;
}

class BakedCreature : public testing::TestWithParam<std::string>
{
protected:
    const std::string _type = GetParam();
    const JsonValue _table = ParseJsonFile(ContentDirectory() / "data/PartBoneData.json");
};

TEST_P(BakedCreature, KeepsToTheTriangleBudgetInItsHeaviestOutfit)
{
    std::map<std::string, std::size_t> heaviest;
    for (const auto& file : ListFiles(ContentDirectory() / "models" / _type, ".glb"))
    {
        const std::string name = file.stem();
        // The name up to the first underscore is the slot. "teeth_1" with 600 triangles and
        // "teeth_2" with 800 share "teeth", which counts 800, since a creature wears one of them
        // at a time.
        std::size_t& slot = heaviest[name.substr(0, name.find('_'))];
        slot = std::max(slot, TrianglesOf(Load(_type + "/" + name)));
    }
    std::size_t total = 0;
    for (const auto& [slot, triangles] : heaviest)
        total += triangles;
    EXPECT_LE(total, CreatureBudget) << testing::PrintToString(heaviest);
}

TEST_P(BakedCreature, HasFifteenDifferentSkinsAndEveryDefaultPart)
{
    // Identical files fall together in the set, so a single copied skin would leave 14.
    std::set<std::vector<unsigned char>> skins;
    for (int number = 1; number <= 15; ++number)
        skins.insert(Load(_type + "/skin " + std::to_string(number)).buffers.at(0).data);
    EXPECT_EQ(skins.size(), 15u);

    std::map<std::string, std::vector<std::string>> defaults{{"Tidefang", {"teeth 1", "teeth 2"}},
                                                             {"Marrowick", {"wings 1", "wings 2", "tail 1", "tail 2"}},
                                                             {"Glimmerkin", {"wings 1", "wings 2"}}};
    // The lookup adds a type that the map lacks: Brimlet has the four eyes as its only default
    // parts.
    defaults[_type].insert(defaults[_type].end(), {"eyes 1", "eyes 2", "eyes 3", "eyes 4"});
    for (const std::string& part : defaults[_type])
        EXPECT_TRUE(_table["Bones"].Find(_type + "/" + part)) << part;
}

TEST_P(BakedCreature, EveryPartHangsAboveItsJointsAndEveryAnchorHasItsBone)
{
    // The first skin stands for the body, whose skeleton the parts are hung on.
    const tinygltf::Model body = Load(_type + "/skin 1");
    for (const auto& [key, bone] : _table["Bones"].Members())
    {
        if (!key.starts_with(_type))
            continue;
        // Part and body are separate models, so joints are matched by name. A part listed under a
        // bone may only use that bone and its descendants; a joint elsewhere in the skeleton
        // fails.
        const std::set<std::string> below = NamesFrom(body, NodeNamed(body, bone.Text()));
        const tinygltf::Model part = Load(key);
        for (const int joint : part.skins.at(0).joints)
            EXPECT_THAT(below, Contains(part.nodes[joint].name)) << key;
    }

    // Effects are anchored to bones by name, and each of those must lie under the root of the
    // type's rig.
    const auto bones = NamesFrom(body, NodeNamed(body, _table["CreatureToRigName"][_type].Text()));
    for (const char* anchor : {"Head", "Body", "FeetL", "FeetR", "HandL", "HandR", "SpellCastStart", "HitPoint"})
        EXPECT_THAT(bones, Contains(_table["VfxTargets"][_type][anchor].Text())) << anchor;
}

TEST_P(BakedCreature, ItsStatesHaveClipsThatLoopSmoothlyOrRaiseTheAttackEvents)
{
    const auto controller = ParseJsonFile(ContentDirectory() / (_table["AnimatorControllers"][_type].Text() + ".json"));
    const tinygltf::Model clips = Load(controller["Clips"].Text());
    std::vector<std::string> states, events;
    for (const JsonValue& state : controller["States"].Items())
    {
        // The new element both records the state for the check at the end and labels failures
        // inside the loop.
        SCOPED_TRACE(states.emplace_back(state["Name"].Text()));
        const auto clip = std::ranges::find(clips.animations, state["Clip"].Text(), &tinygltf::Animation::name);
        ASSERT_NE(clip, clips.animations.end());
        for (const JsonValue& event : state["Events"].Items())
        {
            events.push_back(event["Name"].Text());
            // The last key time of the first sampler is taken as the clip's length. An event must
            // come strictly before it: with a last key at 1.0, an event at 1.0 fails.
            EXPECT_LT(FromJsonValue<float>(event["Time"]), Read<float>(clips, clip->samplers.at(0).input).back());
        }
        if (!FromJsonValue<bool>(state["Loop"]))
            continue;
        for (const tinygltf::AnimationChannel& channel : clip->channels)
        {
            // How far a channel's last key is from its first. In a looping clip the two must
            // agree, or the pose jumps at each repeat.
            const auto seam = [](auto keys) { return glm::distance(keys.front(), keys.back()); };
            const int keys = clip->samplers[channel.sampler].output;
            // Rotations are quaternions with four components, other channels have three. The
            // comparison is by component, so a quaternion and its negative are 2 apart and fail
            // although they mean the same rotation.
            EXPECT_LT(channel.target_path == "rotation" ? seam(Read<vec4>(clips, keys)) : seam(Read<vec3>(clips, keys)),
                      1e-4f)
                << clips.nodes[channel.target_node].name;
        }
    }
    EXPECT_THAT(states, testing::UnorderedElementsAre("IsIdle", "Run", "Melee", "Range", "Hand", "Hit", "Death"));
    // Collected over all states, and each exactly once: a missing, repeated or additional event
    // fails.
    EXPECT_THAT(events, testing::UnorderedElementsAre("ChangeMeleeAttackTrue", "ChangeMeleeAttackFalse",
                                                      "ChangeRangeAttackTrue", "ChangeRangeAttackFalse",
                                                      "ChangeHandAttackTrue", "ChangeHandAttackFalse"));
}

INSTANTIATE_TEST_SUITE_P(Types, BakedCreature, testing::Values("Brimlet", "Tidefang", "Marrowick", "Glimmerkin"),
                         [](const auto& test) { return test.param; });

class BakedPlace : public testing::TestWithParam<std::string>
{
protected:
    /// Where creatures stand.
    std::vector<vec3> Spots() const
    {
        std::vector<vec3> spots;
        const auto add = [&](const JsonValue& spot) { spots.push_back(FromJsonValue<vec3>(spot["Position"])); };
        // A stage without a centre lists its slots one by one, while one with a centre has its
        // spots computed below.
        if (!_stage.Find("CreatureCenter"))
        {
            add(_stage["InfoSlot"]);
            std::ranges::for_each(_stage["PartySlots"].Items(), add);
            std::ranges::for_each(_stage["ShowcaseSlots"].Items(), add);
            return spots;
        }
        add(_stage["CreatureCenter"]);
        // Two rows of three round the centre, which is a spot too, seven in all. With the centre
        // at the origin, a spacing of 2 and an offset of 3, x is -2, 0 or 2 and z is -3 or 3.
        const vec3 step(FromJsonValue<float>(_stage["Spacing"]), 0, FromJsonValue<float>(_stage["GroupOffset"]));
        for (const int row : {-1, 1})
            for (const int column : {-1, 0, 1})
                spots.push_back(spots.front() + step * vec3(column, 0, row));
        return spots;
    }

    const tinygltf::Model _model = Load("environments/" + GetParam());
    const JsonValue _stage = ParseJsonFile(ContentDirectory() / "stages" / (GetParam() + ".json"));
};

TEST_P(BakedPlace, LeavesRoomInTheFrameForItsCreatures)
{
    // No camera of the menu sees the whole village, which leaves room for its few creatures.
    const std::size_t creatures = _stage.Find("CreatureCenter") ? 6 : 0;
    // Six creatures at their full budget take 24,000 triangles, which leaves such a place 26,000.
    // The menu may use all 50,000.
    EXPECT_LE(TrianglesOf(_model) + creatures * CreatureBudget, FrameBudget);
    EXPECT_LE(_model.meshes.size(), 12u);
}

TEST_P(BakedPlace, IsLevelAndClearWhereCreaturesStand)
{
    EXPECT_EQ(NodeNamed(_model, "Ground").extras.Get("Tag").Get<std::string>(), "Ground");
    EXPECT_TRUE(NodeNamed(_model, "Ground").extras.Has("Collider"));
    for (const vec3 spot : Spots())
    {
        const auto isInTheWay = [&](vec3 vertex) {
            // Mirrored because stage positions and model vertices differ in the sign of an axis.
            const vec3 offset = vertex * MirrorX - spot;
            // Within 0.9 of the spot the ground may deviate by 0.03 up or down. A vertex 0.1 below
            // is a hole and one 1.0 above an obstacle, but a branch 2.2 or more above is out of
            // the way.
            return std::hypot(offset.x, offset.z) < 0.9f && std::abs(offset.y) > 0.03f && offset.y < 2.2f;
        };
        for (const tinygltf::Mesh& mesh : _model.meshes)
        {
            const auto vertices = Read<vec3>(_model, mesh.primitives.at(0).attributes.at("POSITION"));
            EXPECT_TRUE(std::ranges::none_of(vertices, isInTheWay)) << ToJson(spot);
        }
    }
}

TEST_P(BakedPlace, HasItsLightingAndItsEffects)
{
    EXPECT_TRUE(exists(ContentDirectory() / "lighting" / (GetParam() + ".json")));
    for (const tinygltf::Node& node : _model.nodes)
    {
        // Effects are optional, but one that a node names must have its file.
        if (node.extras.Has("Effect"))
            EXPECT_TRUE(
                exists(ContentDirectory() / "effects" / (node.extras.Get("Effect").Get<std::string>() + ".json")));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BakedPlace,
                         testing::Values("MainMenu_Environment", "FernGlade", "TidalCove", "BoneHollow", "EmberRidge"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Brackenvow::Bake
