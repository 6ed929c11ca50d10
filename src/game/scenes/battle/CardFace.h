#pragma once

#include "engine/ui/Node.h"
#include "game/battle/ui/CardUIHolder.h"

namespace Brackenvow
{

constexpr float CardWidth = 150;
constexpr float CardHeight = 210;

/// Makes the node the face of an ability's card, of the size above; scale the node for another. It takes no pointer.
CardUIHolder& AddCardFace(UI::Node node);

} // namespace Brackenvow
