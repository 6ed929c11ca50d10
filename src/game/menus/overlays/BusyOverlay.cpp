/*
 * Counts show and hide signals and applies the count to the container on each update, so
 * overlapping requests keep it up until the last of them is hidden.
 */
#include "game/menus/overlays/BusyOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/ViewContainer.h"

namespace Brackenvow
{

void BusyOverlay::OnCreate()
{
    auto& signals = GetWorld().GetSystem<UI::Signals>();
    UntilDestroyed += signals.Listen(_show, [this] { ShowLoader(); });
    UntilDestroyed += signals.Listen(_hide, [this] { HideLoader(); });
}

void BusyOverlay::OnUpdate(float)
{
    auto& container = *GetObject().GetComponent<UI::ViewContainer>();
    // A hide that comes first leaves -1, and its show then only gets back to 0.
    if (_loaderCount >= 1)
        container.Show();
    else
        container.Hide();
}

} // namespace Brackenvow
