#pragma once

#include "game/menus/controls/LoadIndicator.h"
#include "game/menus/potions/PotionCardUI.h"

namespace Brackenvow
{

/// The strip of potions: the kinds that the account owns, filled up with those that the store sells.
class PotionsContainer final : public Component
{
public:
    using Items = std::vector<AccountEquipmentItemDto>;

    struct Parts
    {
        Handle<GameObject> CardsParent;
        Template PotionPrefab;
        LoadIndicator::Parts Status;
    };

    explicit PotionsContainer(Parts parts) : _parts(std::move(parts)), _status(_parts.Status) {}

    /// `canBeUsed` says whether the screen has a creature that a potion would help now.
    void PopulateContainer(const std::function<void(Reply<const Items&>)>& load, std::function<bool()> canBeUsed,
                           bool isTutorial);
    void Click(PotionCardUI& card) { OnClick.Raise(card); }
    void BuyFromStore(const StoreProductDto& product, int quantity, Reply<bool> onCallback);

    /// The screen should populate it again.
    Event<> OnRequestUpdate;
    Event<PotionCardUI&> OnClick;

private:
    void PopulateContainerInternal(Items items, bool isTutorial);
    void BuildCards(const Items& items);

    Parts _parts;
    LoadIndicator _status;
    std::function<bool()> _canBeUsedFunc;
    Injected<ICustomLogger> _logger;
    Injected<IconsData> _iconsData;
    Injected<SDKWrappers::StoreService> _storeService;
};

} // namespace Brackenvow
