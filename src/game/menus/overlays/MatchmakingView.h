#pragma once

#include "game/menus/overlays/BusyOverlay.h"

namespace Brackenvow
{

/// Covers the search for an opponent, and the way back into an unfinished game.
class MatchmakingView final : public BusyOverlay
{
public:
    MatchmakingView();
};

} // namespace Brackenvow
