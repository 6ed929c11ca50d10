/*
 * Turns the showing of a view into a camera move followed by the real showing. OnShow hides the
 * view again, sends the camera off and starts the Show routine, which waits out the move and then
 * shows the view and tells the receivers. A press of the back button ends the wait early, lets the
 * camera travel back and leaves the view hidden.
 */
#include "game/menus/navigation/TransitionScreen.h"

#include "base/Scheduler.h"
#include "base/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void TransitionScreen::OnCreate()
{
    _view = GetObject().GetComponent<UI::ViewContainer>();
    _callbackReceivers = GetObject().GetComponentsInChildren<ITransitionScreenCallbackReceiver>();
    UntilDestroyed += _view->OnShow.Subscribe(this, &TransitionScreen::OnShow);
}

void TransitionScreen::OnShow()
{
    // A move that was backed out of may still be winding down when the view is wanted after all.
    const bool wasCalledOff = std::exchange(_backOutPressed, false);
    // This also stops the loop: the routine's own Show on the view comes back here while
    // _transitioning is still set.
    if (!wasCalledOff && (_transitioning || _cameraTransitionUI->CurrentLocation == _location))
        return;
    // Ends the routine of a move that was called off, which would otherwise run beside the new
    // one.
    StopAllRoutines();

    auto& signals = GetWorld().GetSystem<UI::Signals>();
    _backButton = signals.OnBack.Subscribe(this, &TransitionScreen::OnBack);
    // Silent, so that listeners do not take this for the screen being closed.
    _view->InstantHide(/*raiseEvents=*/false);
    signals.Send(UiIds::Signals::CameraTransition, static_cast<int>(_location));
    StartRoutine(Show(_transitionData->GetTimeForLocation(_location)));
}

Routine TransitionScreen::Show(double transitionTime)
{
    CameraTransitionUI& camera = *_cameraTransitionUI;
    _transitioning = true;
    _startTransitionTime = GetWorld().GetScheduler().Time();
    while (transitionTime > Elapsed() && !_backOutPressed && !camera.ReverseTransition)
        co_await NextFrame();

    if (std::exchange(camera.ReverseTransition, false))
    {
        // The way back takes as long as the way out had: backing out 0.8 seconds into a move waits
        // another 0.8. CallOff does not set ReverseTransition, so it skips this wait.
        co_await Delay(camera.TimeInTrasitionBeforeReverse);
        camera.TimeInTrasitionBeforeReverse = 0;
    }
    _backButton.Reset();

    if (!_backOutPressed)
    {
        _view->InstantHide(/*raiseEvents=*/false);
        co_await NextFrame();
    }
    // Asked again, because CallOff may have come during the frame waited above.
    if (_backOutPressed)
        _view->InstantHide();
    else
    {
        _view->Show();
        for (ITransitionScreenCallbackReceiver* receiver : _callbackReceivers)
            receiver->OnScreenShow();
    }
    // Cleared last, since OnShow relies on _transitioning during the Show above.
    _transitioning = _backOutPressed = false;
}

void TransitionScreen::OnBack()
{
    if (!BackButtonEnabled || !_transitioning)
        return;
    _backOutPressed = true;
    _cameraTransitionUI->ReverseTransition = true;
    _cameraTransitionUI->TimeInTrasitionBeforeReverse = Elapsed();
}

double TransitionScreen::Elapsed() const
{
    return GetWorld().GetScheduler().Time() - _startTransitionTime;
}

} // namespace Brackenvow
