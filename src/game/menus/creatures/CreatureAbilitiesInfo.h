#pragma once

#include "game/battle/ui/CardUIHolder.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/menus/reshuffle/ReshuffleItemView.h"
#include "shared-data/progression/CreatureAbilityHelper.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow
{

/// One place of the ability page.
struct CreatureAbilityUIInfo
{
    Handle<Brackenvow::CardUIHolder> CardUIHolder;
    Handle<Brackenvow::ReshuffleItemView> ReshuffleItemView;
    /// Covers an ability that cannot be used yet.
    Handle<GameObject> Lock;
};

/// The ability page of a creature's details.
class CreatureAbilitiesInfo final : public Component
{
public:
    static constexpr std::string_view UNLOCK_ABILITY_5 = "ID_ABILITY_UNLOCK_LEVEL_5";
    static constexpr std::string_view UNLOCK_ABILITY_10 = "ID_ABILITY_UNLOCK_LEVEL_10";

    explicit CreatureAbilitiesInfo(std::vector<CreatureAbilityUIInfo> infos) : _infos(std::move(infos)) {}

    /// The text that a locked slot shows in place of its ability's description, and the level that it names: the one
    /// at which the slot unlocks, as the cards show it, one above the stored level. None for a slot never locked.
    struct UnlockText
    {
        std::string_view Key;
        int ShownLevel = 0;
    };
    static constexpr std::optional<UnlockText> UnlockTextOf(std::size_t position)
    {
        const std::optional<int> level = CreatureAbilityHelper::UnlockLevel(static_cast<int>(position));
        if (!level)
            return std::nullopt;
        return UnlockText{position == 2 ? UNLOCK_ABILITY_5 : UNLOCK_ABILITY_10, *level + 1};
    }

    /// Whether the slot shows its `UnlockTextOf` rather than the description: while it is locked, up to the level that
    /// the text names, compared with the stored level.
    static constexpr bool ShowsUnlockText(const CreatureAbilityDto& ability, float level, std::size_t position)
    {
        const std::optional<UnlockText> text = UnlockTextOf(position);
        return !ability.IsAvailableForUse && text && level <= static_cast<float>(text->ShownLevel);
    }

    /// Fills one place for each ability, in order. Further places stay as they are.
    void Initialize(const CreatureDto& creature);

private:
    std::string DescriptionOf(const CreatureDto& creature, std::size_t position) const;

    std::vector<CreatureAbilityUIInfo> _infos;
    Injected<CardVisualHolder> _cardVisualHolder;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
