#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

/// What a desktop's window frame takes around the drawing area: its title bar above and a border on the other sides.
/// The window system tells the real measures only once the window is shown, so these are generous.
constexpr glm::ivec2 FrameBefore{8, 40};
constexpr glm::ivec2 FrameAfter{8, 8};

/// The narrowest and the widest shapes, as width by height.
constexpr glm::ivec2 Narrowest{4, 3};
constexpr glm::ivec2 Widest{21, 9};

} // namespace

WindowPlacement WindowPlacement::Within(glm::ivec2 usableCorner, glm::ivec2 usableSize)
{
    const glm::ivec2 room = glm::max(usableSize - FrameBefore - FrameAfter, glm::ivec2(1));
    glm::ivec2 size = room;
    if (room.x * Widest.y > room.y * Widest.x)
        size.x = room.y * Widest.x / Widest.y;
    else if (room.x * Narrowest.y < room.y * Narrowest.x)
        size.y = room.x * Narrowest.y / Narrowest.x;
    // On a display too small even for that, the window is at least readable; the player can move it.
    size = glm::max(size, Smallest);
    return {usableCorner + FrameBefore + glm::max(room - size, glm::ivec2(0)) / 2, size};
}

} // namespace Brackenvow
