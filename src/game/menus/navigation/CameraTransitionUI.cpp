/*
 * Answers the CameraTransition signal by giving the camera of the named location a higher priority
 * than the rest. TransitionScreen sends that signal and compares CurrentLocation with its own
 * location to tell whether a move is needed.
 */
#include "game/menus/navigation/CameraTransitionUI.h"

#include "engine/scene/World.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void CameraTransitionUI::OnCreate()
{
    UntilDestroyed += GetWorld()
                          .GetSystem<UI::Signals>()
                          .Stream(UiIds::Signals::CameraTransition)
                          .Subscribe(this, &CameraTransitionUI::ReceiveTransitionSignal);
}

void CameraTransitionUI::ReceiveTransitionSignal(const UI::Signal& signal)
{
    if (signal.Value)
        SetCameraLocation(static_cast<CameraLocation>(*signal.Value));
}

void CameraTransitionUI::SetCameraLocation(CameraLocation location)
{
    const auto found = std::ranges::find(_locations, location, &CameraLocationData::Location);
    if (found == _locations.end())
        return;
    // All are lowered before one is raised, so two cameras never stay at 1 together.
    for (const CameraLocationData& each : _locations)
        each.Camera->Priority = 0;
    found->Camera->Priority = 1;
    CurrentLocation = location;
}

} // namespace Brackenvow
