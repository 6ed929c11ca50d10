#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/views/Signals.h"
#include "game/foundation/data/CameraTransitionData.h"

namespace Brackenvow
{

/// Gives the camera blender on its object the time that the move to a location should take.
class CameraUIController final : public Component
{
public:
    void ReceiveTransitionSignal(const UI::Signal& signal);
    void SetCameraLocation(CameraLocation location);

private:
    void OnCreate() override;

    Injected<CameraTransitionData> _transitionData;
};

} // namespace Brackenvow
