#pragma once

#include "engine/ui/Node.h"

namespace Brackenvow
{

class CardUIHolder;

/// Sizes `node`, and fills it with an ability's card at that many times its size in battle.
CardUIHolder& AddAbilityCard(UI::Node node, float scale);

/// The veil over a card whose slot has not been unlocked. It starts hidden.
GameObject& AddCardLock(UI::Node card);

} // namespace Brackenvow
