#pragma once

#include "engine/animation/VirtualCamera.h"
#include "engine/ui/views/Signals.h"
#include "game/foundation/data/CameraTransitionData.h"

namespace Brackenvow
{

/// Puts the virtual camera of one location of the menu in charge.
class CameraTransitionUI final : public Component
{
public:
    struct CameraLocationData
    {
        CameraLocation Location{};
        Handle<VirtualCamera> Camera;
    };

    explicit CameraTransitionUI(std::vector<CameraLocationData> locations) : _locations(std::move(locations)) {}

    void ReceiveTransitionSignal(const UI::Signal& signal);
    /// Does nothing for a location without a camera.
    void SetCameraLocation(CameraLocation location);

    CameraLocation CurrentLocation = CameraLocation::MainMenu;

    // Shared by the transition screens: a move was backed out of, after so many seconds.
    bool ReverseTransition = false;
    double TimeInTrasitionBeforeReverse = 0;

private:
    void OnCreate() override;

    std::vector<CameraLocationData> _locations;
};

} // namespace Brackenvow
