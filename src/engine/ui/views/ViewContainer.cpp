/*
 * Takes a container through showing, visible, hiding and hidden. Late updates move `_presence`
 * between 0 and 1, and reaching the end enters the resting state; `Adjust` turns the presence into
 * offset, scale, opacity and pointer mode. Handlers run in the middle of a change and may start
 * another or destroy the object, so each change checks that it still stands before it goes on.
 */
#include "engine/ui/views/ViewContainer.h"

#include "base/Scheduler.h"
#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow::UI
{

ViewContainer::ViewContainer(const ContainerOptions& options) : ViewContainer(options, {}) {}

ViewContainer::ViewContainer(const ContainerOptions& options, Gestures wanted)
    : Element(wanted), Motion(options.Motion), _state(options.StartsVisible ? Visibility::Visible : Visibility::Hidden),
      _presence(options.StartsVisible ? 1 : 0), _staysActive(options.StaysActive)
{}

void ViewContainer::InstantShow(bool raiseEvents)
{
    if (IsShowing() || Begin(Visibility::Showing, raiseEvents))
        Finish(raiseEvents);
}

void ViewContainer::InstantHide(bool raiseEvents)
{
    if (IsHiding() || Enter(Visibility::Hiding, raiseEvents))
        Finish(raiseEvents);
}

bool ViewContainer::Begin(Visibility state, bool raiseEvent)
{
    return IsShown() != (state == Visibility::Showing) && Enter(state, raiseEvent);
}

bool ViewContainer::Enter(Visibility state, bool raiseEvent)
{
    if (IsDestroyed())
        return false;
    const unsigned change = ++_changes;
    // A nested change takes a later number. The outer one then raises nothing more and returns
    // false, which keeps `Finish` from putting to rest a container that a handler has just shown
    // again.
    const auto stands = [&] { return change == _changes && !IsDestroyed(); };

    _state = state;
    if (IsShowing())
        GetObject().SetActive(true);
    if (stands())
        OnStateChanged();
    if (stands() && raiseEvent)
        (IsShowing() ? OnShow : IsVisible() ? OnVisible : IsHiding() ? OnHide : OnHidden).Raise();
    return stands();
}

void ViewContainer::Finish(bool raiseEvent)
{
    const bool arrives = IsShowing();
    _presence = arrives ? 1 : 0;
    if (Enter(arrives ? Visibility::Visible : Visibility::Hidden, raiseEvent) && !arrives)
        Rest();
}

void ViewContainer::Rest()
{
    // Before the first late update nothing is switched off here; that update makes up for it if
    // the container is hidden by then.
    if (_hasStarted && !_staysActive)
        GetObject().SetActive(false);
}

void ViewContainer::OnLateUpdate(float)
{
    // By the first late update everything that was built with it has started too.
    if (!std::exchange(_hasStarted, true) && IsHidden())
        ViewContainer::Rest();
    if (!IsShowing() && !IsHiding())
        return;

    // With 0.25 seconds and frames of 0.05 each step is 0.2. A hide that interrupts a show starts
    // from the presence reached so far, so nothing jumps. Without a duration one step covers the
    // whole way.
    const float step = Motion.Seconds > 0 ? Scheduler::Current().UnscaledDeltaTime() / Motion.Seconds : 1;
    _presence += IsShowing() ? step : -step;
    if (IsShowing() ? _presence >= 1 : _presence <= 0)
        Finish(true);
}

void ViewContainer::Adjust(const Rect& rect, Placement& placement) const
{
    if (IsVisible())
        return;
    // Halfway, at 0.5, the easing gives 0.75 and the absence is 0.25, so a scale of 0.9 is applied
    // as 0.975.
    const float absence = 1 - Evaluate(Ease::OutQuad, _presence);
    placement.ToCanvas = placement.ToCanvas * Affine::Move(Motion.Offset * absence) *
                         Affine::ScaleAround(rect.Center(), std::lerp(1.0f, Motion.Scale, absence));
    placement.Opacity *= IsHidden() ? 0 : std::lerp(1.0f, Motion.Opacity, absence);
    // The maximum never lowers a mode that is already set. While showing, the pointer mode is left
    // as it is.
    if (!IsShowing())
        placement.Pointer = std::max(placement.Pointer, IsHidden() ? PointerMode::Ignores : PointerMode::Blocks);
}

} // namespace Brackenvow::UI
