#pragma once

#include "shared-data/records/Records.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow::StandIn
{

/// Whom one phase may act on when a creature casts it. Good until the room changes.
struct Targeting
{
    enum class Choice
    {
        Everyone,
        Picked,
        Drawn,
    };

    Targeting(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster);

    /// The creatures that `ids` name, if a client's selector could have sent that list; otherwise it throws a Refusal.
    /// They come once each and in the room's order, because that is how clients will replay them.
    TargetList Check(const std::vector<std::string>& ids) const;

    Choice How{};
    bool IsOnAllies = false;
    /// The creatures on the phase's side of the field, and those of them that are alive.
    TargetList Side;
    TargetList Pool;
    /// Members of the pool that a pick must include.
    TargetList Taunters;
    std::size_t Count = 0;
    /// The chance that a pick strays, as a fraction.
    float Confusion = 0;
};

/// Checks the targets of every loop and phase. Throws a Refusal.
CastTargets CheckTargets(const IGamePlayRoom& room, IGamePlayCreature& caster, const IGamePlayCreatureAbility& ability,
                         const PhaseTargetIds& ids);

std::vector<std::string> IdsOf(const TargetList& creatures);
PhaseTargetIds IdsOf(const CastTargets& targets);

} // namespace Brackenvow::StandIn
