/*
 * Lays out the slots, which are the children of its object, in two rows that face each other.
 * OnCreate first moves the object to the center of the place, since Place sets the slots relative
 * to it and then drops them to the ground.
 */
#include "game/battle/creatures/PlaceCreatures.h"

#include "base/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "game/battle/effects/EnvironmentSceneData.h"
#include "game/battle/effects/SpawnPositionSyncPoint.h"

namespace Brackenvow
{

PlaceCreatures::PlaceCreatures() = default;

void PlaceCreatures::OnCreate()
{
    const Handle<EnvironmentSceneData>& place = _environment->SceneData;
    if (!place || !place->CreatureCenter)
        return Log::Info("SpawnPositionSyncPoint is missing.");
    const Transform& center = place->CreatureCenter->GetTransform();
    // One unit above the center, which lets the downward rays of Ground start above its height.
    GetTransform().SetPosition(center.Position() + Axis::Up);
    GetTransform().SetRotation(center.Rotation());
}

GameObject* PlaceCreatures::GetFreeChild() const
{
    for (GameObject* slot : GetObject().Children())
    {
        // A slot counts as taken once it has a child, so fill it before asking for the next.
        if (slot->Children().empty())
            return slot;
    }
    return nullptr;
}

void PlaceCreatures::Place()
{
    if (GetObject().Children().size() != 2 * PartySize)
        return Log::Error("There must be exactly 6 creatures in the array.");

    const EnvironmentSceneData& place = *_environment->SceneData;
    for (std::size_t column = 0; column < PartySize; ++column)
    {
        Transform& local = GetChildByIndex(column).GetTransform();
        Transform& opposite = GetChildByIndex(column + PartySize).GetTransform();
        // With three columns this gives -Spacing, 0 and +Spacing. Child 0 stands opposite child 3.
        const float across = place.Spacing * (static_cast<float>(column) - 1);
        local.SetLocalPosition({across, 0, place.GroupOffset});
        opposite.SetLocalPosition({across, 0, -place.GroupOffset});
        // Both slots must be in position before either turns, as each looks at the other.
        local.LookAt(opposite.Position());
        opposite.LookAt(local.Position());

        for (Transform* slot : {&local, &opposite})
        {
            if (column == 1)
                slot->SetPosition(slot->Position() + slot->Forward() * place.CenterOffset);
        }
    }
    // Comes last, so that each ray falls from the slot's final place and uneven ground does not
    // tilt the facing.
    for (GameObject* slot : GetObject().Children())
        Ground(slot->GetTransform());
}

void PlaceCreatures::Ground(Transform& slot) const
{
    // Where the ray hits nothing, the slot keeps its height.
    if (const auto hit = GetWorld().GetSystem<PhysicsSystem>().Raycast({slot.Position(), -Axis::Up}))
        slot.SetPosition(hit->Point);
}

} // namespace Brackenvow
