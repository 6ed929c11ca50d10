#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/views/ViewContainer.h"

namespace Brackenvow::UI
{

/// A dialogue over a dimmed screen, on the root of a template (see `Node::AsPopup` and `Popups`). It is made anew for
/// each opening and destroyed once it is hidden. While it shows, it takes the pointer and the back button for itself.
class Popup final : public ViewContainer
{
public:
    Popup();

    Color Backdrop{0.01f, 0.03f, 0.02f, 0.7f};

    /// Whether the back button, or a tap on the backdrop, hides it.
    bool HidesOnBack = true;
    bool HidesOnBackdropTap = false;

    /// Raised for the back button, and for a backdrop tap that hides it, before it begins to hide.
    Event<> OnDismiss;

    bool Catches(const Rect&, Vector2) const override { return true; }
    void OnPointerClick(const PointerEvent& event) override;
    void Paint(const Rect& rect, Painter& painter) override;

protected:
    void OnStateChanged() override;
    void Rest() override;

private:
    void Dismiss(bool hides);

    Subscription _backButton;
};

} // namespace Brackenvow::UI
