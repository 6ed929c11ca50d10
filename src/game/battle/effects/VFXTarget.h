#pragma once

#include "engine/scene/GameObject.h"
#include "game/foundation/data/VFXData.h"
#include "shared-data/records/Enumerations.h"

#include <map>
#include <set>

namespace Brackenvow
{

class CreatureGeneratorDataProvider;
class ICustomLogger;

/// The places on one creature that effects attach to. It lives on the creature's root.
class VFXTarget final : public Component
{
public:
    /// One child object for each spawn point from `Head` to `Ground`.
    using Anchors = std::map<VFXTargetSpawnPoint, Handle<GameObject>>;

    explicit VFXTarget(Anchors anchors);

    /// From now on the anchors follow the bones of that type's rig, as soon as it has been assembled.
    void Initialize(CreatureType type);
    void SetRigReady() { _isRigReady = true; }

    /// An anchor, or for `HitPoint` the bone itself. May be null.
    GameObject* GetSpawnPoint(VFXTargetSpawnPoint spawnPoint);
    /// The bone, or null. A bone that cannot be found is logged once.
    GameObject* ResolveSpawnPoint(VFXTargetSpawnPoint spawnPoint);

    /// The anchor that projectiles aim at.
    GameObject& Body() const { return *_anchors.at(VFXTargetSpawnPoint::Body); }

private:
    void OnLateUpdate(float deltaTime) override;
    void ReportOnce(VFXTargetSpawnPoint spawnPoint, const std::string& message);

    Injected<CreatureGeneratorDataProvider> _dataProvider;
    Injected<ICustomLogger> _logger;
    Anchors _anchors;
    std::optional<std::map<VFXTargetSpawnPoint, std::string>> _vfxTargets;
    std::map<VFXTargetSpawnPoint, Handle<GameObject>> _vfxTargetsCache;
    /// The spawn points whose bone has been reported missing.
    std::set<VFXTargetSpawnPoint> _reported;
    bool _isRigReady = false;
};

} // namespace Brackenvow
