/*
 * On a pointer press, casts a ray from the main camera and reports the hit, first to the service's
 * own listeners and then to the target component of the object.
 */
#include "game/foundation/services/InputService.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Manager.h"
#include "game/foundation/services/RaycastTarget.h"

namespace Brackenvow
{

void InputService::ProccessLeftClick(LayerMask layerMask)
{
    if (!_world.GetSystem<Input>().WasPointerPressed())
        return;
    const std::optional<RaycastHit> hit = CastPointerRay(layerMask);
    if (!hit)
        return;

    // Looked up before the listeners run, since they may change the object.
    const Handle<RaycastTarget> target = hit->Object->GetComponent<RaycastTarget>();
    OnHit.Raise(*hit->Object, *hit);
    // The UI shields only the target; the listeners above hear of the hit regardless.
    if (target && !IsPointerOverUIObject())
        target->OnHit.Raise();
}

bool InputService::IsPointerOverUIObject() const
{
    return _world.GetSystem<UI::Manager>().IsPointerOverUI();
}

std::optional<RaycastHit> InputService::CastPointerRay(LayerMask layerMask) const
{
    const Camera* camera = Camera::Main(_world);
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(_world.GetSystem<Input>().PointerPosition());
    return _world.GetSystem<PhysicsSystem>().Raycast(ray, layerMask);
}

} // namespace Brackenvow
