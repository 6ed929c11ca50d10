#pragma once

#include "game/foundation/mirrors/CreatureMirrors.h"

namespace Brackenvow
{

/// Creatures to draw a daily mission's enemies from. For authoring only.
class CreaturePool
{
public:
    virtual ~CreaturePool() = default;

    /// `count` of them in a random order, or all of them as they stand if there are fewer.
    virtual std::vector<AccountCreatureDtoWrapper> GetRandomCreatures(int count) const;

    std::vector<AccountCreatureDtoWrapper> Creatures;
};

} // namespace Brackenvow
