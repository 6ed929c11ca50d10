#pragma once

#include <boost/describe/class.hpp>

namespace Brackenvow
{

/// Whether the game plays itself, for debugging.
struct AutoPlaySettings
{
    void ToggleAutoPlay(bool state) { IsEnabled = state; }

    bool IsEnabled = false;
    bool IsEnabledForPvP = false;
};
BOOST_DESCRIBE_STRUCT(AutoPlaySettings, (), (IsEnabled, IsEnabledForPvP))

} // namespace Brackenvow
