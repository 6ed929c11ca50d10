#pragma once

#include "stand-in/Realm.h"

// What a player does for a creature between battles. Each runs inside `AccountStore::Update`, and throws a Refusal for
// what is not allowed. A tutorial creature's level-up costs nothing, since the player does not keep it; its reshuffle
// is paid for like any other at once, so that the game shows what the server holds, and given back when the
// tutorial is stored as shown (see `StoreTutorialStatus`).

namespace Brackenvow::StandIn
{

void Heal(const Tables& tables, Account& account, OwnedCreature& creature, std::int64_t itemId);

void LevelUp(const Realm& realm, Account& account, OwnedCreature& creature);

struct ReshuffleTerms
{
    CreatureReshuffleType Type{};
    CurrencyType Currency{};
};

/// The abilities to choose from. Looking is free.
std::vector<AbilityDto> OfferReshuffle(Realm& realm, OwnedCreature& creature, ReshuffleTerms terms);

/// Marks the tutorial as shown or not. Marking it shown gives back what the tour's reshuffles cost, once.
void StoreTutorialStatus(const Realm& realm, Account& account, bool isShown);

/// Buys one of the offered abilities. Gives the reason if the account cannot pay.
std::optional<std::string> ApplyReshuffle(const Realm& realm, Account& account, OwnedCreature& creature,
                                          ReshuffleTerms terms, const std::string& oldId, const std::string& newId);

} // namespace Brackenvow::StandIn
