#pragma once

#include "game/battle/ui/CardUIHolder.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/menus/reshuffle/ReshuffleItemView.h"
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

    /// Fills one place for each ability, in order. Further places stay as they are.
    void Initialize(const CreatureDto& creature);

private:
    std::string DescriptionOf(const CreatureDto& creature, std::size_t position) const;

    std::vector<CreatureAbilityUIInfo> _infos;
    Injected<CardVisualHolder> _cardVisualHolder;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
