#pragma once

#include "game/menus/overlays/BusyOverlay.h"

namespace Brackenvow
{

/// Covers the loading of scenes.
class LoaderView final : public BusyOverlay
{
public:
    LoaderView();
};

} // namespace Brackenvow
