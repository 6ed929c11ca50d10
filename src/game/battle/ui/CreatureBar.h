#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/ui/BarSprite.h"
#include "game/battle/ui/StatusBar.h"

namespace Brackenvow
{

/// What floats above a creature in a battle. It is a world canvas, and so always parallel to the screen.
class CreatureBar final : public Component
{
public:
    CreatureBar(BarSprite& healthBar, Brackenvow::StatusBar& statusBar) : HealthBar(healthBar), StatusBar(statusBar) {}

    const Handle<BarSprite> HealthBar;
    const Handle<Brackenvow::StatusBar> StatusBar;
};

} // namespace Brackenvow
