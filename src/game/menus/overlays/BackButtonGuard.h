#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

namespace UI
{
class Button;
}

/// Keeps the back button from the pages under the container on its object, while that shows.
class BackButtonGuard final : public Component
{
public:
    /// The back button then presses `cancelButton`, if there is one and it is on the screen.
    explicit BackButtonGuard(Handle<UI::Button> cancelButton = nullptr) : _cancelButton(std::move(cancelButton)) {}

private:
    void OnCreate() override;
    void OnBack();

    Handle<UI::Button> _cancelButton;
    Subscription _interception;
};

} // namespace Brackenvow
