/*
 * Looks up an effect by type or name and instantiates its template, either under one of a target's
 * spawn points or loose in the active scene at a given position. The public overloads differ only
 * in key and place: each resolves the entry first and then goes through Spawn, which creates the
 * object and schedules its removal. An unknown effect passes through as a null entry and comes out
 * as an empty handle.
 */
#include "game/battle/effects/VFXService.h"

#include "engine/scene/World.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

Handle<GameObject> VFXService::PlayVFX(VFXTarget& target, VFXType vfxType, bool destroyAutomatically)
{
    return SpawnOn(target, GetVFX(vfxType), destroyAutomatically);
}

Handle<GameObject> VFXService::PlayVFX(VFXTarget& target, std::string_view name, bool destroyAutomatically)
{
    return SpawnOn(target, GetVFX(name), destroyAutomatically);
}

Handle<GameObject> VFXService::PlayVFX(Vector3 position, VFXType vfxType, bool destroyAutomatically)
{
    return SpawnAt(position, GetVFX(vfxType), destroyAutomatically);
}

Handle<GameObject> VFXService::PlayVFX(Vector3 position, std::string_view name, bool destroyAutomatically)
{
    return SpawnAt(position, GetVFX(name), destroyAutomatically);
}

const VFXDataEntry* VFXService::GetVFX(VFXType vfxType) const
{
    return WarnIfMissing(_data.GetVFX(vfxType), EnumName(vfxType));
}

const VFXDataEntry* VFXService::GetVFX(std::string_view name) const
{
    return WarnIfMissing(_data.GetVFX(name), name);
}

const VFXDataEntry* VFXService::WarnIfMissing(const VFXDataEntry* entry, std::string_view key) const
{
    if (!entry)
        _logger.OnLogWarning("VFXService", "VFX with type " + std::string(key) + " not found");
    return entry;
}

Handle<GameObject> VFXService::SpawnOn(VFXTarget& target, const VFXDataEntry* entry, bool destroyAutomatically)
{
    // The target may have no object for this spawn point; Spawn then receives a null parent and
    // uses the active scene.
    return entry ? &Spawn(*entry, target.GetSpawnPoint(entry->SpawnPoint), destroyAutomatically) : nullptr;
}

Handle<GameObject> VFXService::SpawnAt(Vector3 position, const VFXDataEntry* entry, bool destroyAutomatically)
{
    if (!entry)
        return nullptr;
    GameObject& effect = Spawn(*entry, nullptr, destroyAutomatically);
    effect.GetTransform().SetPosition(position);
    // Replaces whatever rotation the template brought along, so effects at a position are always
    // upright to the world.
    effect.GetTransform().SetRotation(NoRotation);
    return effect;
}

GameObject& VFXService::Spawn(const VFXDataEntry& entry, GameObject* parent, bool destroyAutomatically)
{
    const auto source = entry.Prefab.Get();
    // An entry without a template throws, whereas an unknown key only warns.
    if (!source)
        throw std::invalid_argument("The effect \"" + entry.Name + "\" names no template.");
    GameObject& effect = parent ? parent->Instantiate(*source) : _world.ActiveScene().Instantiate(*source);
    if (destroyAutomatically)
        effect.DestroyAfter(entry.Duration);
    return effect;
}

} // namespace Brackenvow
