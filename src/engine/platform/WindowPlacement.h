#pragma once

#include "engine/scene/Math.h"

namespace Brackenvow
{

/// Where a window opens, in the display's points: the top left corner of its drawing area, and that area's size.
struct WindowPlacement
{
    glm::ivec2 Position{0};
    glm::ivec2 Size{0};

    bool operator==(const WindowPlacement&) const = default;

    /// The smallest window in which the screens can still be read.
    static constexpr glm::ivec2 Smallest{480, 270};

    /// The largest landscape window that fits, frame and title bar included, in the part of the display that panels
    /// and docks leave free, and centred there. Its shape stays between 4:3 and 21:9, the shapes that the screens are
    /// laid out for, so a portrait display gets a 4:3 window across its width.
    static WindowPlacement Within(glm::ivec2 usableCorner, glm::ivec2 usableSize);
};

} // namespace Brackenvow
