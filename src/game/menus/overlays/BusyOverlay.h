#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Identifier.h"

namespace Brackenvow
{

/// Shows the container on its object for as long as more show signals than hide signals have come. The container must
/// stay active while it is hidden.
class BusyOverlay : public Component
{
public:
    void ShowLoader() { ++_loaderCount; }
    void HideLoader() { --_loaderCount; }

protected:
    BusyOverlay(UI::Identifier show, UI::Identifier hide) : _show(std::move(show)), _hide(std::move(hide)) {}

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    UI::Identifier _show;
    UI::Identifier _hide;
    int _loaderCount = 0;
};

} // namespace Brackenvow
