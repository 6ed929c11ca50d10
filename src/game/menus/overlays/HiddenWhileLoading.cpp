/*
 * Scales the element's opacity by a presence that is 0 while the loader view is up and climbs to 1
 * afterwards.
 */
#include "game/menus/overlays/HiddenWhileLoading.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/foundation/ui/UiIds.h"

#include <algorithm>

namespace Brackenvow
{

void HiddenWhileLoading::Adjust(const UI::Rect&, UI::Placement& placement) const
{
    placement.Opacity *= _presence;
}

void HiddenWhileLoading::OnStart()
{
    // One that comes while nothing is loading shows at once.
    _loader = UI::Find<UI::View>(GetWorld(), UiIds::Views::Loader);
    _presence = _loader && !_loader->IsHidden() ? 0 : 1;
}

void HiddenWhileLoading::OnUpdate(float deltaTime)
{
    // Hiding is immediate, showing gradual: at 0.05 s a frame, presence grows by 0.25 and is full
    // after four frames.
    if (_loader && !_loader->IsHidden())
        _presence = 0;
    else
        _presence = std::min(_presence + deltaTime / FadeSeconds, 1.0f);
}

} // namespace Brackenvow
