#pragma once

#include "shared-data/rules/IGamePlayPlayer.h"

namespace Brackenvow
{

/// A battle room. It never ends a turn itself: it follows the forward player that its state records name.
class IGamePlayRoom : public IGamePlayState<RoomSnapshotDto, RoomStateDto>,
                      public IGamePlayTurnTick,
                      public RulesLinkTarget
{
public:
    virtual std::vector<PlayerPtr> Players() const = 0;
    /// The player whose turn it is, or null.
    virtual PlayerPtr ForwardPlayerRef() const = 0;

    /// Applies a whole cast, starts the cooldown and spends an action point. Whether the cast is allowed is the
    /// caller's to check. Throws std::invalid_argument, and changes nothing, when a loop or phase has no target list.
    virtual void UseCreatureAbility(IGamePlayCreature& caster, const CastTargets& phaseTargets,
                                    IGamePlayCreatureAbility& ability, int salt) = 0;

    using IGamePlayState::SetState;
    virtual void SetState(SnapshotPtr snapshot, StatePtr state, std::optional<RoomStateEventType> event) = 0;
};

} // namespace Brackenvow
