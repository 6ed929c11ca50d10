#pragma once

#include "base/ScopeHooks.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{

/// Finds out what in the world the player touches. The menu's and the battle's scopes each own one and tick it.
class InputService final : public ITickable
{
public:
    explicit InputService(World& world) : _world(world) {}

    void Tick() override { ProccessLeftClick(AllLayers); }

    /// If a tap began in this frame, tells the listeners and the object that it hit.
    void ProccessLeftClick(LayerMask layerMask);

    bool IsPointerOverUIObject() const;

    /// Of the collider's own object, whatever lies over it on the screen. May be null.
    template <class T>
    T* GetComponentFromObjectUnderTouch() const
    {
        const std::optional<RaycastHit> hit = CastPointerRay(AllLayers);
        return hit ? hit->Object->GetComponent<T>() : nullptr;
    }

    /// Also for a tap on a control that lies over the object.
    Event<GameObject&, const RaycastHit&> OnHit;

private:
    std::optional<RaycastHit> CastPointerRay(LayerMask layerMask) const;

    World& _world;
};

} // namespace Brackenvow
