#pragma once

#include "game/battle/creatures/CreatureTypes.h"

#include <memory>
#include <string>

namespace Brackenvow
{

class Player;

struct Team
{
    /// In a battle, exactly one.
    std::vector<std::shared_ptr<Player>> Players;
};

/// The two sides of a battle.
class TeamsContainer
{
public:
    /// The local player's.
    Team PlayerTeam;
    Team EnemyTeam;

    /// Empty while the team has no player.
    const CreatureList& PlayerCreatures() const;
    const CreatureList& EnemyCreatures() const;

    /// In both lists the local player's come first.
    std::vector<Player*> Players() const;
    CreatureList AllCreatures() const;

    /// Null if the battle has none of that id.
    Player* FindPlayer(const std::string& userId) const;
    Handle<WorldCreature> FindCreature(const std::string& id) const;
};

} // namespace Brackenvow
