#pragma once

#include "game/menus/controls/LoadIndicator.h"
#include "game/menus/creatures/CreatureCardUI.h"

namespace Brackenvow
{

/// A list of creature cards, made anew from each answer of a loader.
class CreaturesCardsContainer final : public Component
{
public:
    using Creatures = std::vector<AccountCreatureDto>;
    using Load = std::function<void(Reply<const Creatures&>)>;

    static constexpr int AllTypes = -1;

    struct Parts
    {
        Handle<GameObject> CardsParent;
        Template CardPrefab;
        /// Shown while no card is. Optional.
        Handle<GameObject> EmptyList;
        LoadIndicator::Parts Status;
    };

    explicit CreaturesCardsContainer(Parts parts) : _parts(std::move(parts)), _status(_parts.Status) {}

    /// The old cards are out of reach until the new ones replace them.
    void PopulateContainer(Load load);
    /// Asks the last loader again.
    void Reload() { PopulateContainer(_load); }

    /// The filter also holds for later cards.
    void FilterCards(int creatureTypeId);
    void UpdateCards(const AccountCreatureDto& dto);
    void UpdateCards(const Creatures& creatures);
    void Click(CreatureCardUI& card) { OnClick.Raise(card); }

    Event<CreatureCardUI&> OnClick;

private:
    void Rebuild(Creatures creatures);
    void AddCard(const AccountCreatureDto& dto);

    Parts _parts;
    LoadIndicator _status;
    Load _load;
    int _filter = AllTypes;
    std::vector<Handle<CreatureCardUI>> _cards;
    Injected<IconsData> _iconsData;
    Injected<PlayerWorldItemsHolder> _worldItems;
};

} // namespace Brackenvow
