#pragma once

#include "base/Reply.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Popup.h"
#include "game/battle/ui/CardUIHolder.h"
#include "shared-data/records/AbilityRecords.h"

namespace Brackenvow
{

/// Lets the player pick one of a premium reshuffle's candidates.
class ReshufflePremiumResultPopup final : public Component
{
public:
    /// Each card lies within a button.
    explicit ReshufflePremiumResultPopup(std::vector<Handle<CardUIHolder>> cardUIHolders)
        : _cardUIHolders(std::move(cardUIHolders))
    {}

    /// Cards that are left without a candidate are hidden.
    void Initialize(CreatureType creatureType, const std::vector<AbilityDto>& abilities,
                    const Reply<const AbilityDto&>& selectedAbility);

private:
    std::vector<Handle<CardUIHolder>> _cardUIHolders;
};

} // namespace Brackenvow
