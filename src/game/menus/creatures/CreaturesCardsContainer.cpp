/*
 * Keeps a loader, asks it for creatures and turns each answer into cards under one parent object.
 * PopulateContainer hides that parent and gives the loader a reply bound to Rebuild, which drops
 * the old cards, sorts the records, adds cards through AddCard and applies the stored filter
 * again. UpdateCards refreshes existing cards in place, found by CreatureId, and skips records
 * that have no card.
 */
#include "game/menus/creatures/CreaturesCardsContainer.h"

#include "base/Log.h"

namespace Brackenvow
{

void CreaturesCardsContainer::PopulateContainer(Load load)
{
    _load = std::move(load);
    _parts.CardsParent->SetActive(false);
    if (_parts.EmptyList)
        _parts.EmptyList->SetActive(false);
    auto reply = _status.Begin<Creatures>(std::bind_front(&CreaturesCardsContainer::Rebuild, this));
    if (_load)
        _load(std::move(reply));
}

void CreaturesCardsContainer::Rebuild(Creatures creatures)
{
    _cards.clear();
    _parts.CardsParent->DestroyChildren();
    // Must come before FilterCards, which shows the empty notice only while the parent is active.
    _parts.CardsParent->SetActive(true);

    // Goes first because the sort, and later the filter, read through CreatureRef.
    std::erase_if(creatures, [](const AccountCreatureDto& dto) { return !dto.CreatureRef; });
    std::ranges::stable_sort(creatures, {}, [](const auto& dto) { return std::string_view(dto.CreatureRef->Id); });
    for (const AccountCreatureDto& dto : creatures)
        AddCard(dto);
    FilterCards(_filter);
}

void CreaturesCardsContainer::AddCard(const AccountCreatureDto& dto)
{
    auto& card = *_parts.CardsParent->Instantiate(_parts.CardPrefab).GetComponent<CreatureCardUI>();
    try
    {
        card.Initialize(dto, *_iconsData, *_worldItems);
    }
    catch (const std::out_of_range& error)
    {
        // One odd record must not cost the player the rest of the list.
        Log::Error(error.what());
        // The card is not yet in _cards, so neither the filter nor the numbering ever meets it.
        return card.GetObject().Destroy();
    }
    card.OnClick.Subscribe(this, &CreaturesCardsContainer::Click).Detach();
    _cards.push_back(card);
    // Counted after the push, so the first card is "Card 1" and a failed record leaves no gap.
    card.GetObject().Name = "Card " + std::to_string(_cards.size());
}

void CreaturesCardsContainer::FilterCards(int creatureTypeId)
{
    _filter = creatureTypeId;
    bool isEmpty = true;
    for (const Handle<CreatureCardUI>& card : _cards)
    {
        const bool matches = _filter == AllTypes || static_cast<int>(card->Data.CreatureRef->Type) == _filter;
        card->GetObject().SetActive(matches);
        isEmpty = isEmpty && !matches;
    }
    // A filter chosen during a load finds the parent hidden, so the notice waits for Rebuild.
    if (_parts.EmptyList)
        _parts.EmptyList->SetActive(isEmpty && _parts.CardsParent->IsActiveSelf());
}

void CreaturesCardsContainer::UpdateCards(const AccountCreatureDto& dto)
{
    const auto card =
        std::ranges::find_if(_cards, [&](const auto& each) { return each->Data.CreatureId == dto.CreatureId; });
    if (card != _cards.end())
        (*card)->Initialize(dto, *_iconsData, *_worldItems);
}

void CreaturesCardsContainer::UpdateCards(const Creatures& creatures)
{
    for (const AccountCreatureDto& dto : creatures)
        UpdateCards(dto);
}

} // namespace Brackenvow
