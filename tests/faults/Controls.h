#pragma once

#include "support/TestEngine.h"

namespace Brackenvow::Testing
{

/// Something on the screen that would answer to a finger now.
struct ReachableControl
{
    std::string Path;
    /// Where nothing covers it.
    Vector2 Point;
    bool Drags = false;
};

/// From the back to the front.
std::vector<ReachableControl> ReachableControls(TestEngine& engine);

} // namespace Brackenvow::Testing
