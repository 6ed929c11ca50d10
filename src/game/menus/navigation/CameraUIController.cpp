/*
 * Hears the same CameraTransition signal as CameraTransitionUI and sets how long the camera blend
 * takes. TransitionScreen waits for a time from the same lookup, which keeps the view's appearance
 * in step with the blend.
 */
#include "game/menus/navigation/CameraUIController.h"

#include "engine/animation/CameraBlender.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void CameraUIController::OnCreate()
{
    UntilDestroyed += GetWorld()
                          .GetSystem<UI::Signals>()
                          .Stream(UiIds::Signals::CameraTransition)
                          .Subscribe(this, &CameraUIController::ReceiveTransitionSignal);
}

void CameraUIController::ReceiveTransitionSignal(const UI::Signal& signal)
{
    if (signal.Value)
        SetCameraLocation(static_cast<CameraLocation>(*signal.Value));
}

void CameraUIController::SetCameraLocation(CameraLocation location)
{
    // The CameraBlender has to be on this same object.
    GetObject().GetComponent<CameraBlender>()->DefaultBlendTime = _transitionData->GetTimeForLocation(location);
}

} // namespace Brackenvow
