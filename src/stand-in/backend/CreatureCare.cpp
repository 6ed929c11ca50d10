#include "stand-in/backend/CreatureCare.h"

#include "shared-data/progression/CreatureHealthHelper.h"
#include "stand-in/Draws.h"
#include "stand-in/Refusal.h"

namespace Brackenvow::StandIn
{

namespace
{

bool Contains(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

GameFeeDto PriceOf(const Tables& tables, ReshuffleTerms terms)
{
    const auto* row = FindRow(tables.Economy.ReshufflePrices, &CreatureReshufflePriceDto::Type, terms.Type);
    if (row && terms.Currency == CurrencyType::Coin && row->CoinAmount)
        return {.CoinAmount = row->CoinAmount};
    if (row && terms.Currency == CurrencyType::Crystal && row->CrystalAmount)
        return {.CrystalAmount = row->CrystalAmount};
    throw Refusal(HttpStatus::BadRequest, "That reshuffle cannot be paid in that currency.");
}

ReshuffleOffer DrawOffer(Realm& realm, const OwnedCreature& creature, CreatureReshuffleType type)
{
    std::vector<std::string> candidates;
    for (const AbilityDto& ability : realm.Content.Abilities)
    {
        if (ability.IsAvailableForReshuffle && Contains(ability.ApplyToCreatureTypes, creature.Type) &&
            !Contains(creature.Abilities, ability.Id))
            candidates.push_back(ability.Id);
    }
    const std::size_t count = type == CreatureReshuffleType::Premium ? 3 : 1;
    if (candidates.size() < count)
        throw Refusal(HttpStatus::Conflict, "This creature has nothing left to learn.");
    return {type, DrawSome(candidates, count, realm.Random)};
}

} // namespace

void Heal(const Tables& tables, Account& account, OwnedCreature& creature, std::int64_t itemId)
{
    OwnedItem* item = FindRow(account.Items, &OwnedItem::Id, itemId);
    const StoreProductDto* potion = item ? tables.FindProduct(item->ProductId) : nullptr;
    if (!potion || item->Count == 0 || item->IsTutorial != creature.IsTutorial)
        throw Refusal(HttpStatus::NotFound, "You have no such potion.");
    if (creature.Health >= creature.HealthMax)
        throw Refusal(HttpStatus::Conflict, "The creature is not hurt.");

    --item->Count;
    const auto healing = static_cast<float>(potion->Details->Medicine->HealHp);
    creature.Health = std::min(creature.Health + healing, creature.HealthMax);
}

void LevelUp(const Realm& realm, Account& account, OwnedCreature& creature)
{
    const auto* next = FindRow(realm.Content.Economy.CreatureLevels, &CreatureLevelDto::Level, creature.Level + 1);
    if (!next || !next->CrystalPrice)
        throw Refusal(HttpStatus::Conflict, "The creature is at its highest level.");
    if (!creature.IsTutorial)
        realm.Money.Pay(account, {.CrystalAmount = next->CrystalPrice});

    const float growth = CreatureHealthHelper::CalcMaxHealth(/*baseHealth=*/0, /*level=*/1);
    creature.Level = next->Level;
    creature.HealthMax += growth;
    creature.Health += growth;
}

std::vector<AbilityDto> OfferReshuffle(Realm& realm, OwnedCreature& creature, ReshuffleTerms terms)
{
    const Tables& tables = realm.Content;
    PriceOf(tables, terms); // Refuses what could not be bought.

    std::erase_if(creature.Offers, [&](const ReshuffleOffer& offer) {
        return !std::ranges::all_of(offer.AbilityIds, [&](const std::string& id) { return tables.FindAbility(id); });
    });
    const ReshuffleOffer* offer = FindRow(creature.Offers, &ReshuffleOffer::Type, terms.Type);
    if (!offer)
        offer = &creature.Offers.emplace_back(DrawOffer(realm, creature, terms.Type));

    std::vector<AbilityDto> abilities;
    for (const std::string& id : offer->AbilityIds)
        abilities.push_back(*tables.FindAbility(id));
    return abilities;
}

void StoreTutorialStatus(const Realm& realm, Account& account, bool isShown)
{
    account.WasTutorialShown = isShown;
    if (!isShown)
        return;
    const GameFeeDto owed{.CoinAmount = std::exchange(account.TourCoinsOwed, std::nullopt),
                          .CrystalAmount = std::exchange(account.TourCrystalsOwed, std::nullopt)};
    realm.Money.Refund(account, owed);
}

std::optional<std::string> ApplyReshuffle(const Realm& realm, Account& account, OwnedCreature& creature,
                                          ReshuffleTerms terms, const std::string& oldId, const std::string& newId)
{
    const GameFeeDto price = PriceOf(realm.Content, terms);
    const auto equipped = realm.Content.AbilitiesOf(creature);
    const CreatureAbilityDto* old = FindRow(equipped, &CreatureAbilityDto::Id, oldId);
    if (!old)
        throw Refusal(HttpStatus::NotFound, "The creature has no such ability.");
    if (!old->IsAvailableForReshuffle || !old->IsAvailableForUse)
        throw Refusal(HttpStatus::Conflict, "That ability cannot be reshuffled.");
    const ReshuffleOffer* offer = FindRow(creature.Offers, &ReshuffleOffer::Type, terms.Type);
    if (!offer || !Contains(offer->AbilityIds, newId))
        throw Refusal(HttpStatus::Conflict, "That ability was not offered.");

    if (const auto problem = realm.Money.TryPay(account, price))
        return problem;
    // Only the server's own mark and the account's status say that this is the tour: the request could claim either.
    if (creature.IsTutorial && !account.WasTutorialShown)
    {
        account.TourCoinsOwed = account.TourCoinsOwed.value_or(0) + price.CoinAmount.value_or(0);
        account.TourCrystalsOwed = account.TourCrystalsOwed.value_or(0) + price.CrystalAmount.value_or(0);
    }
    std::ranges::replace(creature.Abilities, oldId, newId);
    creature.Offers.clear();
    return std::nullopt;
}

} // namespace Brackenvow::StandIn
