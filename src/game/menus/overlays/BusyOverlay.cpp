#include "game/menus/overlays/BusyOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

LoaderView::LoaderView() : BusyOverlay(UiIds::Signals::ShowLoader, UiIds::Signals::HideLoader) {}

MatchmakingView::MatchmakingView() : BusyOverlay(UiIds::Signals::ShowMatchmaking, UiIds::Signals::HideMatchmaking) {}

void BusyOverlay::OnCreate()
{
    auto& signals = GetWorld().GetSystem<UI::Signals>();
    UntilDestroyed += signals.Listen(_show, [this] { ShowLoader(); });
    UntilDestroyed += signals.Listen(_hide, [this] { HideLoader(); });
}

void BusyOverlay::OnUpdate(float)
{
    auto& container = *GetObject().GetComponent<UI::ViewContainer>();
    if (_loaderCount >= 1)
        container.Show();
    else
        container.Hide();
}

} // namespace Brackenvow
