/*
 * Turns one creature into its output files: a model for each skin and part, one model file with
 * all clips, and a JSON animator controller. Skins and clips get the full bone hierarchy from
 * AddRig, while parts get only the joints that move them. WriteCreature gathers the results by
 * path and writes nothing to disk itself.
 */
#include "bake/creatures/CreatureFiles.h"

namespace Brackenvow::Bake
{

namespace
{

constexpr float FramesPerSecond = 30;
/// The share of an attack clip after which the game may go on.
constexpr float AttackEnd = 0.88f;

// Adds one joint for each bone, in skeleton order, so a joint's place in the result equals its
// bone's index. WriteClips relies on that.
std::vector<Joint> AddRig(GltfWriter& writer, const Skeleton& skeleton)
{
    const int rig = writer.AddNode(RigName);
    std::vector<Joint> joints;
    for (const Skeleton::Bone& bone : skeleton.Bones())
    {
        // Looks the parent up among the joints made so far, so a parent must come before its
        // children in the skeleton. Bones without a parent hang from the rig node.
        const int parent = bone.Parent ? joints[*bone.Parent].Node : rig;
        const int node = writer.AddNode(bone.Name, parent, skeleton.OffsetFromParent(joints.size()));
        joints.push_back({node, joints.size(), bone.Position});
    }
    return joints;
}

/// Stand-ins for the bones that a part needs, which the game swaps for the body's by name.
std::vector<Joint> AddLooseJoints(GltfWriter& writer, const Skeleton& skeleton, const Mesh& part)
{
    const int holder = writer.AddNode("Joints");
    std::vector<Joint> joints;
    for (const std::size_t index : BonesOf(part))
    {
        const Skeleton::Bone& bone = skeleton.Bones()[index];
        // These joints lie flat under one holder, so each takes the bone's whole position and not
        // the offset from its parent.
        joints.push_back({writer.AddNode(bone.Name, holder, bone.Position), index, bone.Position});
    }
    return joints;
}

std::string WriteModel(const Creature& creature, const Mesh& mesh, bool isBody)
{
    // Undoes the scale that the game applies: with a BodyScale of 2, the factor is 0.5. WriteClips
    // must use the same factor, or the motions would not fit the models.
    GltfWriter writer(1 / creature.Source().BodyScale);
    const auto joints = isBody ? AddRig(writer, creature.Rig()) : AddLooseJoints(writer, creature.Rig(), mesh);
    writer.SetMesh(writer.AddNode("Mesh"), mesh, writer.AddMaterial("Vinyl"), joints);
    return writer.Finish();
}

std::string WriteClips(const Creature& creature, const RiggingSource& rigging)
{
    GltfWriter writer(1 / creature.Source().BodyScale);
    const std::vector<Joint> joints = AddRig(writer, creature.Rig());
    for (const auto& [name, clip] : creature.Source().Clips)
    {
        // A copy, since the shared motions are appended to it and the source stays as read.
        std::vector<Track> tracks = clip.Tracks;
        for (const Reference& motion : clip.Motions)
            std::ranges::copy(Resolve(motion, rigging.Motions, "motion"), std::back_inserter(tracks));

        // Rounds up, so frames are never further apart than 1/30 s. A clip of 0.5 s has 15 steps
        // and 16 times, from 0 to 0.5. A length above 0 gives at least one step, which keeps the
        // division below valid.
        const float steps = std::ceil(clip.Seconds * FramesPerSecond);
        std::vector<float> times;
        for (float step = 0; step <= steps; ++step)
            times.push_back(clip.Seconds * step / steps);

        std::vector<NodeMotion> motions = SampleTracks(tracks, creature.Rig(), times.size());
        // SampleTracks names its targets by bone index. Here that becomes the number of the node
        // in this file.
        for (NodeMotion& motion : motions)
            motion.Node = joints[motion.Node].Node;
        writer.AddClip(name, times, motions);
    }
    return writer.Finish();
}

JsonValue StateOf(const std::string& name, const ClipSource& clip)
{
    JsonValue state = JsonValue::Object({{"Name", name}, {"Clip", name}, {"Loop", clip.Loop}, {"Final", clip.Final}});
    if (clip.Strike)
    {
        // For a clip "Bite" of 2 s with a Strike of 0.4, the events are "ChangeBiteAttackTrue" at
        // 0.8 s and "ChangeBiteAttackFalse" at 1.76 s. Only the second is marked Always.
        const auto event = [&](float share, const std::string& flag, bool always) {
            return JsonValue::Object(
                {{"Time", share * clip.Seconds}, {"Name", "Change" + name + "Attack" + flag}, {"Always", always}});
        };
        state.Add("Events", JsonValue::Array({event(*clip.Strike, "True", false), event(AttackEnd, "False", true)}));
    }
    return state;
}

std::string WriteController(const Creature& creature, const RiggingSource& rigging)
{
    JsonValue controller = ToJsonValue(rigging.Controller);
    // Must match the path of the clips file that WriteCreature makes, without "models/" and the
    // extension.
    controller.Add("Clips", creature.Name() + "/animations");
    JsonValue& states = controller.Add("States", JsonValue::Array());
    for (const auto& [name, clip] : creature.Source().Clips)
        states.Add(StateOf(name, clip));
    return controller.Dump(2);
}

} // namespace

Outputs WriteCreature(const Creature& creature, const RiggingSource& rigging)
{
    const auto fileOf = [&](std::string model) {
        // Part names may hold spaces but file names do not: "hat 1" becomes "hat_1.glb".
        std::ranges::replace(model, ' ', '_');
        return "models/" + creature.Name() + "/" + model + ".glb";
    };
    Outputs outputs;
    int number = 0;
    // Skins are numbered from 1 in source order, so moving one in the list changes its file name.
    for (const SkinSource& skin : creature.Source().Skins)
        outputs[fileOf("skin " + std::to_string(++number))] = WriteModel(creature, creature.BuildSkin(skin), true);
    for (const auto& [name, mesh] : creature.BuildParts(rigging.BarHeight))
        outputs[fileOf(name)] = WriteModel(creature, mesh, false);
    outputs[fileOf("animations")] = WriteClips(creature, rigging);
    outputs["animators/" + creature.Name() + ".json"] = WriteController(creature, rigging);
    return outputs;
}

} // namespace Brackenvow::Bake
