#pragma once

#include "shared-data/records/RoomSnapshotRecords.h"
#include "shared-data/records/RoomStateRecords.h"
#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

/// An ability of one creature, which owns it.
class IGamePlayCreatureAbility
    : public IGamePlayState<RoomPlayerCreatureAbilitySnapshotDto, RoomPlayerCreatureAbilityStateDto>,
      public IGamePlayTurnTick
{
public:
    virtual IGamePlayCreature* CreatureRef() const = 0;
    /// Unlocked and rested.
    virtual bool IsAvailable() const = 0;
    /// Turns still to wait.
    virtual int CoolDown() const = 0;
    virtual int Index() const = 0;
    /// The slot is unlocked.
    virtual bool IsAvailableForUse() const = 0;
    /// The tick that ends the current turn does not count against it.
    virtual void SetCoolDown(int coolDown) = 0;

    /// Deals the phase's damage, healing, cures and action points. Every roll is seeded with the salt.
    virtual void ApplyApplicators(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                                  int salt) = 0;
    /// Places and removes the phase's lasting effects.
    virtual void ApplyEffectors(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                                int salt) = 0;
};

} // namespace Brackenvow
