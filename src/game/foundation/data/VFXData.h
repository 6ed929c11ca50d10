#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/data/AssetReference.h"

namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(VFXType, MenuHealEffect, GroundClick, Gameplay)

/// Where on a creature an effect is attached.
BOOST_DEFINE_ENUM_CLASS(VFXTargetSpawnPoint, Head, Body, FeetL, FeetR, HandL, HandR, SpellCastStart, Ground, HitPoint,
                        None)

struct VFXDataEntry
{
    std::string Name;
    VFXType Type{};
    VFXTargetSpawnPoint SpawnPoint{};
    /// In seconds.
    float Duration = 0;
    AssetReference<Template> Prefab;
};
BOOST_DESCRIBE_STRUCT(VFXDataEntry, (), (Name, Type, SpawnPoint, Duration, Prefab))

/// The visual effects. Each lookup gives the first match, or null.
struct VFXData
{
    const VFXDataEntry* GetVFX(VFXType type) const { return FindEntry(Entries, &VFXDataEntry::Type, type); }
    const VFXDataEntry* GetVFX(std::string_view vfx) const { return FindEntry(Entries, &VFXDataEntry::Name, vfx); }

    std::vector<VFXDataEntry> Entries;
};
BOOST_DESCRIBE_STRUCT(VFXData, (), (Entries))

} // namespace Brackenvow
