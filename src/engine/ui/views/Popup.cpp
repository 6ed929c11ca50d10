/*
 * Leads the back button and the backdrop tap through one path, which raises `OnDismiss` before it
 * hides the popup. The back button is intercepted while the popup counts as shown and released on
 * the state change that ends this.
 */
#include "engine/ui/views/Popup.h"

#include "engine/scene/World.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/views/Signals.h"

namespace Brackenvow::UI
{

Popup::Popup() : ViewContainer({.Motion = {.Offset = {0, 0}, .Scale = 0.9f}}, {.Press = true}) {}

void Popup::OnPointerClick(const PointerEvent& event)
{
    if (HidesOnBackdropTap && IsVisible() && event.Hit.Get() == &GetObject())
        Dismiss(true);
}

void Popup::Paint(const Rect& rect, Painter& painter)
{
    // Large enough to cover the screen while the popup is still growing.
    painter.Box(rect.Grown(rect.Width() / 2), {.Fill = Backdrop});
}

void Popup::OnStateChanged()
{
    if (!IsShown())
        _backButton.Reset();
    else if (!_backButton)
        _backButton = GetWorld().GetSystem<Signals>().InterceptBack([popup = Handle(this)] {
            // With `HidesOnBack` off the press is still used up and raises the event, but the
            // popup stays.
            if (popup)
                popup->Dismiss(popup->HidesOnBack);
        });
}

void Popup::Rest()
{
    // A new popup that is still hidden survives its first late update, because that calls the base
    // class's `Rest` by name.
    GetObject().Destroy();
}

void Popup::Dismiss(bool hides)
{
    OnDismiss.Raise();
    if (hides)
        Hide();
}

} // namespace Brackenvow::UI
