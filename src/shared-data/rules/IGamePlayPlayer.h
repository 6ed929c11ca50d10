#pragma once

#include "shared-data/rules/IGamePlayCreature.h"

namespace Brackenvow
{

/// One side of a battle. Its State is null while the room's state does not list it.
class IGamePlayPlayer : public IGamePlayState<RoomPlayerSnapshotDto, RoomPlayerStateDto>,
                        public IGamePlayTurnTick,
                        public RulesLinkTarget
{
public:
    virtual IGamePlayRoom* RoomRef() const = 0;
    virtual std::vector<CreaturePtr> Creatures() const = 0;

    /// The next synchronisation overwrites both of these.
    virtual int InactiveTurns() const = 0;
    virtual void SetInactiveTurns(int turns) = 0;
    virtual bool WasActiveThisTurn() const = 0;
    virtual void SetWasActiveThisTurn(bool wasActive) = 0;

    /// Any of its creatures is.
    virtual bool IsAlive() const = 0;
};

} // namespace Brackenvow
