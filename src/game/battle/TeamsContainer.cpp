/*
 * Looks up creatures and players across the two teams. A single side is returned by reference to
 * its live list, while the joined lists are built anew on each call, and both searches scan those.
 */
#include "game/battle/TeamsContainer.h"

#include "game/battle/Player.h"
#include "game/battle/creatures/WorldCreature.h"

namespace Brackenvow
{

namespace
{

const CreatureList& CreaturesOf(const Team& team)
{
    // Gives the reference something lasting to point to while the team has no player.
    static const CreatureList none;
    return team.Players.empty() ? none : team.Players.front()->CreatureGroup.Creatures;
}

} // namespace

const CreatureList& TeamsContainer::PlayerCreatures() const
{
    return CreaturesOf(PlayerTeam);
}

const CreatureList& TeamsContainer::EnemyCreatures() const
{
    return CreaturesOf(EnemyTeam);
}

// The teams keep ownership, so a pointer holds only while its player stays in its team.
std::vector<Player*> TeamsContainer::Players() const
{
    std::vector<Player*> players;
    for (const Team* team : {&PlayerTeam, &EnemyTeam})
    {
        for (const auto& player : team->Players)
            players.push_back(player.get());
    }
    return players;
}

CreatureList TeamsContainer::AllCreatures() const
{
    // A copy, so appending the enemies leaves the player's own list alone.
    CreatureList creatures = PlayerCreatures();
    std::ranges::copy(EnemyCreatures(), std::back_inserter(creatures));
    return creatures;
}

Player* TeamsContainer::FindPlayer(const std::string& userId) const
{
    for (Player* player : Players())
    {
        if (player->UserId == userId)
            return player;
    }
    return nullptr;
}

Handle<WorldCreature> TeamsContainer::FindCreature(const std::string& id) const
{
    for (const Handle<WorldCreature>& creature : AllCreatures())
    {
        if (creature->Snapshot()->Id == id)
            return creature;
    }
    return nullptr;
}

} // namespace Brackenvow
