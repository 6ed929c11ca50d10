#pragma once

#include "engine/ui/views/ViewContainer.h"
#include "game/menus/navigation/CameraTransitionUI.h"
#include "game/menus/navigation/ITransitionScreenCallbackReceiver.h"

namespace Brackenvow
{

/// Holds the view on its object back until the camera has glided to the screen's location.
class TransitionScreen final : public Component
{
public:
    TransitionScreen(CameraLocation location, CameraTransitionUI& cameraTransitionUI)
        : _location(location), _cameraTransitionUI(cameraTransitionUI)
    {}

    /// Whether the back button may back out of the move.
    bool BackButtonEnabled = true;

    CameraLocation Location() const { return _location; }

    /// Keeps the view from appearing at the end of a move that is under way.
    void CallOff() { _backOutPressed = _transitioning; }

private:
    void OnCreate() override;
    void OnShow();
    void OnBack();
    Routine Show(double transitionTime);
    double Elapsed() const;

    CameraLocation _location;
    Handle<CameraTransitionUI> _cameraTransitionUI;
    Injected<CameraTransitionData> _transitionData;
    Handle<UI::ViewContainer> _view;
    std::vector<ITransitionScreenCallbackReceiver*> _callbackReceivers;
    Subscription _backButton;
    double _startTransitionTime = 0;
    bool _transitioning = false;
    bool _backOutPressed = false;
};

} // namespace Brackenvow
