#pragma once

#include "base/Event.h"
#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

enum class Visibility
{
    Visible,
    Hidden,
    Showing,
    Hiding,
};

/// How a container comes and goes: it moves between this pose and its own.
struct Transition
{
    float Seconds = 0.2f;
    Vector2 Offset{0, -24};
    float Scale = 1;
    float Opacity = 0;
};

struct ContainerOptions
{
    bool StartsVisible = false;
    Transition Motion;
    /// For a container whose components must go on updating while it is hidden.
    bool StaysActive = false;
};

/// Shows and hides its object with all below it. One that starts hidden is still created, enabled and started with its
/// scene, unseen, and from then on its object is inactive whenever it is hidden.
///
/// Asking for the state that it has, or is animating towards, does nothing. A listener may ask for another state; the
/// interrupted change then raises nothing more.
class ViewContainer : public Element
{
public:
    explicit ViewContainer(const ContainerOptions& options = {});

    Transition Motion;

    /// It begins to show. Its object is active by then.
    Event<> OnShow;
    Event<> OnVisible;
    /// It begins to hide.
    Event<> OnHide;
    Event<> OnHidden;

    Visibility State() const { return _state; }
    bool IsVisible() const { return _state == Visibility::Visible; }
    bool IsHidden() const { return _state == Visibility::Hidden; }
    bool IsShowing() const { return _state == Visibility::Showing; }
    bool IsHiding() const { return _state == Visibility::Hiding; }
    /// Visible, or on its way there.
    bool IsShown() const { return IsVisible() || IsShowing(); }

    void Show() { Begin(Visibility::Showing, true); }
    void Hide() { Begin(Visibility::Hiding, true); }
    void InstantShow(bool raiseEvents = true);

    /// With events it raises them even when it is hidden already, so that listeners hear of a show that was called off.
    void InstantHide(bool raiseEvents = true);

    void Adjust(const Rect& rect, Placement& placement) const override;

protected:
    ViewContainer(const ContainerOptions& options, Gestures wanted);

    void OnLateUpdate(float deltaTime) override;

    /// Called for every change, before its event.
    virtual void OnStateChanged() {}
    /// Called after the event of having been hidden, unless a listener has shown it again.
    virtual void Rest();

private:
    /// False when a listener has asked for another state.
    bool Enter(Visibility state, bool raiseEvent);
    bool Begin(Visibility state, bool raiseEvent);
    void Finish(bool raiseEvent);

    Visibility _state;
    float _presence;
    bool _staysActive;
    bool _hasStarted = false;
    unsigned _changes = 0;
};

} // namespace Brackenvow::UI
