#pragma once

#include "base/Event.h"

namespace Brackenvow
{

/// The battle's two buttons, which the current turn answers. The battle's scope owns it.
struct GameEvents
{
    Event<> EndTurnButtonPressed;
    Event<> SurrenderButtonPressed;
};

} // namespace Brackenvow
