#pragma once

#include "game/battle/Player.h"

namespace Brackenvow
{

/// Builds the battle's players. The battle's scope owns it.
struct PlayerFactory
{
    std::shared_ptr<Player> Create(TeamsContainer& teamsContainer, PlayerPtr gamePlayPlayer, bool isLocalPlayer) const
    {
        return std::make_shared<Player>(teamsContainer, std::move(gamePlayPlayer), isLocalPlayer);
    }
};

} // namespace Brackenvow
