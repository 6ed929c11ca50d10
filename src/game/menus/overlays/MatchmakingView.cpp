/*
 * Binds the counting overlay to the matchmaking signals, leaving all behaviour to the base.
 */
#include "game/menus/overlays/MatchmakingView.h"

#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

MatchmakingView::MatchmakingView() : BusyOverlay(UiIds::Signals::ShowMatchmaking, UiIds::Signals::HideMatchmaking) {}

} // namespace Brackenvow
