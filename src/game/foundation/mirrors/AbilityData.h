#pragma once

#include "game/foundation/mirrors/AbilityMirrors.h"

namespace Brackenvow
{

/// One authored ability. The creatures that have it share it.
struct AbilityData
{
    /// Fills an empty asset with a new ability to start from.
    void InitializeDefaults();

    /// The ability as its shared record, indented.
    std::string ToJson() const;

    std::optional<CreatureAbilityDtoWrapper> Data;
};

/// All the authored abilities.
struct AbilitiesExporter
{
    std::vector<std::shared_ptr<AbilityData>> Abilities;
};

} // namespace Brackenvow
