#pragma once

#include "game/battle/TeamsContainer.h"
#include "shared-data/rules/GamePlayDefaultRoom.h"

namespace Brackenvow
{

class CreatureFactory;
class GameObject;

/// A room and a player that no node knows of, so that a tool can build creatures as a battle does. It must outlive
/// the creatures that it makes.
class StandAloneSide
{
public:
    StandAloneSide();

    /// A creature at full health, as a new child of `parent`.
    WorldCreature& Create(CreatureFactory& factory, GameObject& parent, CreatureType type, int modelRefId,
                          PartMap parts);

private:
    GamePlayDefaultRoom _room;
    TeamsContainer _teams;
    std::shared_ptr<Player> _player;
};

} // namespace Brackenvow
