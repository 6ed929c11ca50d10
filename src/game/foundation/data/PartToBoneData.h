/*
 * Maps part names to bones, and creature types to rig names, effect bones and animator
 * controllers. The lookups share one map search and return pointers into the maps, except for the
 * controller, which comes as a shared pointer. The AssetFormat specialization says which files
 * hold this data and how they are read.
 */
#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/foundation/data/VFXData.h"
#include "shared-data/records/Enumerations.h"

#include <map>

namespace Brackenvow
{

/// How parts and effects attach to each creature type's rig. Every lookup gives nothing for an absent key.
struct PartToBoneData
{
    using BonesBySpawnPoint = std::map<VFXTargetSpawnPoint, std::string>;

    const std::string* GetBone(const std::string& partName) const { return Find(Bones, partName); }
    const std::string* GetRigName(CreatureType type) const { return Find(CreatureToRigName, type); }
    // Finding a single bone takes a second step: the inner map must be searched by spawn point,
    // which may be absent too.
    const BonesBySpawnPoint* GetVFXTargets(CreatureType type) const { return Find(VfxTargets, type); }

    std::shared_ptr<const AnimatorController> GetAnimatorController(CreatureType type) const
    {
        const auto* controller = Find(AnimatorControllers, type);
        return controller ? controller->Get() : nullptr;
    }

    std::map<std::string, std::string> Bones;
    std::map<CreatureType, std::string> CreatureToRigName;
    std::map<CreatureType, BonesBySpawnPoint> VfxTargets;
    std::map<CreatureType, AssetReference<AnimatorController>> AnimatorControllers;

private:
    // The pointer leads into the map itself, so it must not outlive this object or the entry.
    template <class Key, class Value>
    static const Value* Find(const std::map<Key, Value>& map, const Key& key)
    {
        const auto entry = map.find(key);
        return entry == map.end() ? nullptr : &entry->second;
    }
};
BOOST_DESCRIBE_STRUCT(PartToBoneData, (), (Bones, CreatureToRigName, VfxTargets, AnimatorControllers))

template <>
struct AssetFormat<PartToBoneData>
{
    // The dot belongs to the extension and the case must match: "rig.json" passes, "rig.JSON" does
    // not.
    static bool Accepts(const AssetLocation& location) { return location.File.extension() == ".json"; }

    /// With its controllers, so that the main thread need not load them later.
    static std::shared_ptr<const PartToBoneData> Read(const AssetCatalogue& catalogue, const AssetLocation& location);
};

} // namespace Brackenvow
