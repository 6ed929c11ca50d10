#pragma once

#include <memory>
#include <vector>

// What the rules' interfaces have in common.
//
// A room owns its players, they their creatures, and those their abilities and effectors, all through shared pointers:
// whoever keeps one beyond the next synchronisation keeps the shared pointer. References back and across (RoomRef,
// PlayerRef, CreatureRef, CastedByRef) own nothing, and are null once their target is gone. One thread at a time may
// use a room and everything in it; callbacks run on that thread, and their exceptions reach the caller.

namespace Brackenvow
{

class IGamePlayCreature;
class IGamePlayCreatureAbility;
class IGamePlayCreatureEffector;
class IGamePlayPlayer;
class IGamePlayRoom;

using PlayerPtr = std::shared_ptr<IGamePlayPlayer>;
using CreaturePtr = std::shared_ptr<IGamePlayCreature>;
using AbilityPtr = std::shared_ptr<IGamePlayCreatureAbility>;
using EffectorPtr = std::shared_ptr<IGamePlayCreatureEffector>;
using EffectorList = std::vector<EffectorPtr>;

/// The creatures that one phase acts on, borrowed for the length of a call. None is null.
using TargetList = std::vector<IGamePlayCreature*>;
/// The targets of a whole cast: by loop, then by phase.
using CastTargets = std::vector<std::vector<TargetList>>;

/// Something that is kept in step with a static and a changing record.
template <class TSnapshot, class TState>
class IGamePlayState
{
public:
    using SnapshotPtr = std::shared_ptr<const TSnapshot>;
    using StatePtr = std::shared_ptr<const TState>;

    virtual ~IGamePlayState() = default;

    virtual SnapshotPtr Snapshot() const = 0;
    /// The record last given, which ticks and casts since then have not changed.
    virtual StatePtr State() const = 0;
    /// A null snapshot keeps the current one.
    virtual void SetState(SnapshotPtr snapshot, StatePtr state) = 0;
};

class IGamePlayTurnTick
{
public:
    virtual ~IGamePlayTurnTick() = default;

    /// The owner's turn begins.
    virtual void PreTurnTick() = 0;
    /// The owner's turn has ended: cooldowns and effects count down.
    virtual void TurnTick() = 0;
    /// Follows TurnTick: what has run out is removed.
    virtual void AfterTurnTick() = 0;
};

} // namespace Brackenvow
