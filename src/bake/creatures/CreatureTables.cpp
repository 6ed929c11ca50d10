/*
 * Collects one entry per creature in several JSON objects, then writes them as two data files. Add
 * must run for each type before Write, which only wraps what has been gathered so far.
 */
#include "bake/creatures/CreatureTables.h"

#include "bake/creatures/CreatureFiles.h"

namespace Brackenvow::Bake
{

void CreatureTables::Add(const Creature& creature)
{
    // The game finds bones by name, depth first. Hung above all its joints, a part's stand-ins never come first.
    const Skeleton& rig = creature.Rig();
    // The parts are built again here just to learn which bones move them. A part moved by several
    // bones is listed under an ancestor they share.
    for (const auto& [part, mesh] : creature.BuildParts(_rigging.BarHeight))
        _bones.Add(creature.Name() + "/" + part, rig.Bones()[rig.CommonAncestor(BonesOf(mesh))].Name);

    // The same constant names the node in the models, so table and files agree.
    _rigNames.Add(creature.Name(), RigName);
    _anchors.Add(creature.Name(), ToJsonValue(_rigging.Anchors));
    _controllers.Add(creature.Name(), "animators/" + creature.Name());
    AddMetrics(creature);
}

void CreatureTables::AddMetrics(const Creature& creature)
{
    // Starting from zero keeps the origin inside the box. A body from y 0.2 to 1.8 gets a height
    // of 1.8 and a centre at 0.9, not 1.6 and 1.0.
    vec3 low(0), high(0);
    for (const Vertex& vertex : creature.BareBody().Vertices)
    {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    std::map<std::string, vec3> anchors;
    // These are rest positions, taken from the rig and not from a clip.
    for (const auto& [anchor, bone] : _rigging.Anchors)
        anchors[anchor] = creature.Rig().Bones()[creature.Rig().IndexOf(bone)].Position;

    _metrics.Add(creature.Name(), JsonValue::Object({{"BodyScale", creature.Source().BodyScale.Value},
                                                     {"Center", ToJsonValue((low + high) / 2.0f)},
                                                     {"Size", ToJsonValue(high - low)},
                                                     {"Anchors", ToJsonValue(anchors)}}));
}

Outputs CreatureTables::Write() const
{
    const JsonValue partToBone = JsonValue::Object({{"Bones", _bones},
                                                    {"CreatureToRigName", _rigNames},
                                                    {"VfxTargets", _anchors},
                                                    {"AnimatorControllers", _controllers}});
    const JsonValue metrics = JsonValue::Object({{"BarHeight", _rigging.BarHeight}, {"Types", _metrics}});
    return {{"data/PartBoneData.json", partToBone.Dump(2)}, {"data/CreatureMetrics.json", metrics.Dump(2)}};
}

} // namespace Brackenvow::Bake
