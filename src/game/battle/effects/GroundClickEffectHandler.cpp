/*
 * Listens to the input service's hits until disposed of, and plays the click effect at the point
 * of impact when the object struck carries the "Ground" tag; other hits are ignored.
 */
#include "game/battle/effects/GroundClickEffectHandler.h"

#include "game/battle/effects/VFXService.h"
#include "game/foundation/services/InputService.h"

namespace Brackenvow
{

GroundClickEffectHandler::GroundClickEffectHandler(VFXService& vfxService, InputService& inputService)
    : _vfxService(vfxService), _taps(inputService.OnHit.Subscribe(this, &GroundClickEffectHandler::HandleOnGroundClick))
{}

void GroundClickEffectHandler::HandleOnGroundClick(GameObject& object, const RaycastHit& hit)
{
    if (object.Tag == "Ground")
        _vfxService.PlayVFX(hit.Point, VFXType::GroundClick, /*destroyAutomatically=*/true);
}

} // namespace Brackenvow
