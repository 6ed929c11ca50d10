#pragma once

#include "engine/ui/Node.h"

namespace Brackenvow
{

class Container;

/// Builds the hand within `controls`, and over them on `screen` what shows while a card is enlarged or aimed. Binds the
/// hand and the cancel zone.
void BuildCardHand(UI::Node screen, UI::Node controls, Container& scope);

} // namespace Brackenvow
