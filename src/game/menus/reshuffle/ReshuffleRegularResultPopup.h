#pragma once

#include "game/battle/ui/CardUIHolder.h"
#include "shared-data/records/AbilityRecords.h"

namespace Brackenvow
{

/// Shows the ability that a regular reshuffle brought.
class ReshuffleRegularResultPopup final : public Component
{
public:
    explicit ReshuffleRegularResultPopup(CardUIHolder& cardUIHolder) : _cardUIHolder(cardUIHolder) {}

    void Initialize(CreatureType creatureType, const AbilityDto& ability)
    {
        _cardUIHolder->Initialize(creatureType, ability, /*useCooldown=*/false);
    }

private:
    Handle<CardUIHolder> _cardUIHolder;
};

} // namespace Brackenvow
