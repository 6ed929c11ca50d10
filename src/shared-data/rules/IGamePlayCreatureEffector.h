#pragma once

#include "shared-data/records/AbilityRecords.h"
#include "shared-data/records/RoomStateRecords.h"
#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

/// A lasting effect on one creature, which owns it.
class IGamePlayCreatureEffector : public IGamePlayTurnTick
{
public:
    using StatePtr = std::shared_ptr<const RoomPlayerCreatureEffectorStateDto>;

    virtual int TurnsRemaining() const = 0;
    /// Never null.
    virtual const EffectorDataPtr& Data() const = 0;
    /// The creature that placed it; null when that one is unknown or gone.
    virtual IGamePlayCreature* CastedByRef() const = 0;
    /// Null until a state record has listed it.
    virtual StatePtr State() const = 0;
    virtual void SetState(StatePtr state) = 0;
};

} // namespace Brackenvow
