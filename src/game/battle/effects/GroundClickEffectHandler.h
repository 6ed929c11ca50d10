#pragma once

#include "base/ScopeHooks.h"
#include "base/Subscription.h"

namespace Brackenvow
{

class GameObject;
class InputService;
class VFXService;
struct RaycastHit;

/// Plays a ripple where a tap hits the ground. The menu's and the battle's scopes each own one.
class GroundClickEffectHandler final : public IDisposable
{
public:
    GroundClickEffectHandler(VFXService& vfxService, InputService& inputService);

    void Dispose() override { _taps.Reset(); }

private:
    void HandleOnGroundClick(GameObject& object, const RaycastHit& hit);

    VFXService& _vfxService;
    Subscription _taps;
};

} // namespace Brackenvow
