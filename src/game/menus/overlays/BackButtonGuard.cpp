/*
 * Turns the back button into a click on the cancel button while the view container on its object
 * is shown. The interception is taken on OnShow and given up on OnHide.
 */
#include "game/menus/overlays/BackButtonGuard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/ViewContainer.h"

namespace Brackenvow
{

void BackButtonGuard::OnCreate()
{
    auto& container = *GetObject().GetComponent<UI::ViewContainer>();
    UntilDestroyed += container.OnShow.Subscribe(
        [this] { _interception = GetWorld().GetSystem<UI::Signals>().InterceptBack([this] { OnBack(); }); });
    UntilDestroyed += container.OnHide.Subscribe([this] { _interception.Reset(); });
}

void BackButtonGuard::OnBack()
{
    // A missing, hidden or disabled cancel button makes the press do nothing here.
    if (_cancelButton && _cancelButton->IsActiveAndEnabled())
        _cancelButton->Click();
}

} // namespace Brackenvow
