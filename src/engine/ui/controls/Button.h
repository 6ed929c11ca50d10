#pragma once

#include "base/Event.h"
#include "engine/ui/Identifier.h"
#include "engine/ui/controls/Control.h"

namespace Brackenvow::UI
{

/// Something to tap.
class Button : public Control
{
public:
    explicit Button(Identifier id = {}) : Id(std::move(id)) {}

    Identifier Id;

    Event<> OnClick;
    /// Raised as soon as the pointer goes down.
    Event<> OnPressed;

    /// As a tap does: nothing unless the button is interactable.
    void Click()
    {
        if (Interactable)
            OnClick.Raise();
    }

    void OnPointerClick(const PointerEvent&) override { Click(); }

    void OnPointerDown(const PointerEvent& event) override
    {
        Control::OnPointerDown(event);
        if (Interactable)
            OnPressed.Raise();
    }
};

} // namespace Brackenvow::UI
