/*
 * Binds the counting overlay to the signals that show and hide the loader.
 */
#include "game/menus/overlays/LoaderView.h"

#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

LoaderView::LoaderView() : BusyOverlay(UiIds::Signals::ShowLoader, UiIds::Signals::HideLoader) {}

} // namespace Brackenvow
