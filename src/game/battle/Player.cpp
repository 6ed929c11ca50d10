/*
 * Presents one side's world creatures as a player of the rules. Life and ticks are answered by the
 * creatures, while the activity values are copied from the room's player after each tick.
 */
#include "game/battle/Player.h"

#include "game/battle/creatures/WorldCreature.h"

namespace Brackenvow
{

// `UserId` reads from `Core`, since the parameter has been moved from by then. This relies on
// `Core` being declared first.
Player::Player(Brackenvow::TeamsContainer& teamsContainer, PlayerPtr player, bool isLocalPlayer)
    : Core(std::move(player)), TeamsContainer(teamsContainer), UserId(Core->Snapshot()->UserId),
      IsLocalPlayer(isLocalPlayer)
{}

std::vector<CreaturePtr> Player::Creatures() const
{
    std::vector<CreaturePtr> creatures;
    for (const Handle<WorldCreature>& creature : CreatureGroup.Creatures)
        creatures.emplace_back(CreaturePtr(), &*creature);
    return creatures;
}

// False for a group without creatures.
bool Player::IsAlive() const
{
    return std::ranges::any_of(CreatureGroup.Creatures, &WorldCreature::IsAlive);
}

void Player::PreTurnTick()
{
    TickCreatures(&WorldCreature::PreTurnTick);
}

void Player::TurnTick()
{
    TickCreatures(&WorldCreature::TurnTick);
}

void Player::AfterTurnTick()
{
    TickCreatures(&WorldCreature::AfterTurnTick);
}

void Player::PlayAfterTurnTick()
{
    TickCreatures(&WorldCreature::PlayAfterTurnTick);
}

void Player::TickCreatures(void (WorldCreature::*tick)())
{
    for (const Handle<WorldCreature>& creature : CreatureGroup.Creatures)
        (*creature.*tick)();
    // Overwrites whatever the setters stored before the tick.
    _inactiveTurns = Core->InactiveTurns();
    _wasActiveThisTurn = Core->WasActiveThisTurn();
}

} // namespace Brackenvow
