#pragma once

#include "engine/scene/GameObject.h"
#include "game/foundation/data/VFXData.h"

namespace Brackenvow
{

class ICustomLogger;
class VFXTarget;

/// Spawns the visual effects of the effects data. The project scope owns it. Main thread only.
///
/// Each call gives the spawned object, or nothing after a warning if there is no such effect. An effect that is not
/// destroyed automatically is the caller's to destroy.
class VFXService
{
public:
    VFXService(VFXData& data, ICustomLogger& logger, World& world) : _data(data), _logger(logger), _world(world) {}

    /// At the anchor that the effect's entry names.
    Handle<GameObject> PlayVFX(VFXTarget& target, VFXType vfxType, bool destroyAutomatically);
    Handle<GameObject> PlayVFX(VFXTarget& target, std::string_view name, bool destroyAutomatically);
    Handle<GameObject> PlayVFX(Vector3 position, VFXType vfxType, bool destroyAutomatically);
    Handle<GameObject> PlayVFX(Vector3 position, std::string_view name, bool destroyAutomatically);

private:
    const VFXDataEntry* GetVFX(VFXType vfxType) const;
    const VFXDataEntry* GetVFX(std::string_view name) const;
    const VFXDataEntry* WarnIfMissing(const VFXDataEntry* entry, std::string_view key) const;
    Handle<GameObject> SpawnOn(VFXTarget& target, const VFXDataEntry* entry, bool destroyAutomatically);
    Handle<GameObject> SpawnAt(Vector3 position, const VFXDataEntry* entry, bool destroyAutomatically);
    GameObject& Spawn(const VFXDataEntry& entry, GameObject* parent, bool destroyAutomatically);

    const VFXData& _data;
    ICustomLogger& _logger;
    World& _world;
};

} // namespace Brackenvow
