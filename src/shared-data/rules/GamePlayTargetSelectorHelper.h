#pragma once

#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

class SubtractiveRandom;

/// One rule for choosing the targets of a phase. Holds no state. Its draws are never replayed, so they are not seeded.
class IGamePlayAbiltiyTargetSelector
{
public:
    virtual ~IGamePlayAbiltiyTargetSelector() = default;

    /// The creatures in the order the phase will act on them. `wishedTargets` are taken on trust: a server must check
    /// that they are living enemies before it passes them.
    virtual TargetList SelectTargets(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                     const TargetList& wishedTargets) const = 0;
};

namespace GamePlayTargetSelectorHelper
{

/// Replaces the kind's selector, and returns the one it had. Must not run while another thread uses the registry.
std::shared_ptr<const IGamePlayAbiltiyTargetSelector> Register(
    AbilityTargetSelectorType type, std::shared_ptr<const IGamePlayAbiltiyTargetSelector> selector);

/// Throws std::out_of_range for a kind without a selector.
const IGamePlayAbiltiyTargetSelector& Get(AbilityTargetSelectorType type);

/// What the kind's own selector chooses when it draws from `random`, whatever is registered: so that its draws can be
/// followed.
TargetList SelectWithBuiltIn(AbilityTargetSelectorType type, const IGamePlayRoom& room, const AbilityPhaseDto& phase,
                             IGamePlayCreature& caster, const TargetList& wishedTargets, SubtractiveRandom& random);

} // namespace GamePlayTargetSelectorHelper

} // namespace Brackenvow
