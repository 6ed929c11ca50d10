/*
 * Gives effects their places on a creature. In each late update the anchors are moved onto named
 * bones of the rig, some with an offset, so that effects attached to them follow the animation;
 * the hit point is the bone itself. Bones resolve only when Initialize has found names for the
 * type and the rig is marked ready, and until then the anchors are not moved.
 */
#include "game/battle/effects/VFXTarget.h"

#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/foundation/data/PartToBoneData.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

namespace
{

using enum VFXTargetSpawnPoint;

constexpr std::string_view LogTag = "VFXTarget";

struct Follower
{
    VFXTargetSpawnPoint Point;
    float Above = 0;
    float Ahead = 0;
};

constexpr Follower Followers[] = {
    {Head}, {Body}, {FeetL, 0.1f}, {FeetR, 0.1f}, {HandL}, {HandR}, {SpellCastStart, 0, 0.2f},
};

} // namespace

VFXTarget::VFXTarget(Anchors anchors) : _anchors(std::move(anchors)) {}

void VFXTarget::Initialize(CreatureType type)
{
    const auto* bones = _dataProvider->GetPartToBoneData().GetVFXTargets(type);
    _vfxTargets = bones ? std::optional(*bones) : std::nullopt;
}

GameObject* VFXTarget::GetSpawnPoint(VFXTargetSpawnPoint spawnPoint)
{
    if (spawnPoint == HitPoint)
        return ResolveSpawnPoint(spawnPoint);
    // Anchors are returned even before the rig is ready; a point without one gives null.
    const auto anchor = _anchors.find(spawnPoint);
    return anchor == _anchors.end() ? nullptr : anchor->second.Get();
}

GameObject* VFXTarget::ResolveSpawnPoint(VFXTargetSpawnPoint spawnPoint)
{
    if (!_vfxTargets || !_isRigReady)
        return nullptr;
    const auto boneName = _vfxTargets->find(spawnPoint);
    if (boneName == _vfxTargets->end() || boneName->second.empty())
    {
        ReportOnce(spawnPoint, "Could not find spawn point for " + EnumName(spawnPoint));
        return nullptr;
    }
    Handle<GameObject>& bone = _vfxTargetsCache[spawnPoint];
    // An empty entry is searched for again on each call, so a bone that appears later is still
    // found.
    if (!bone)
        bone = GetObject().FindRecursive(boneName->second);
    if (!bone)
        ReportOnce(spawnPoint, "Could not find object with name " + boneName->second);
    return bone.Get();
}

void VFXTarget::ReportOnce(VFXTargetSpawnPoint spawnPoint, const std::string& message)
{
    // The anchors are looked for every frame, and a creature that lacks a bone lacks it for good.
    if (_reported.insert(spawnPoint).second)
        _logger->OnLogError(LogTag, message);
}

void VFXTarget::OnLateUpdate(float)
{
    for (const auto& [point, above, ahead] : Followers)
    {
        if (const GameObject* bone = ResolveSpawnPoint(point))
        {
            const Transform& pose = bone->GetTransform();
            // Above counts along the fixed up axis, Ahead along the bone's own forward. A left
            // foot at height 0.05 puts its anchor at 0.15. Each point in Followers needs an
            // anchor, since at throws for a missing key.
            _anchors.at(point)->GetTransform().SetPosition(pose.Position() + Axis::Up * above + pose.Forward() * ahead);
        }
    }
}

} // namespace Brackenvow
