/*
 * Sends the account's creature requests to the client SDK and shapes the answers for the game.
 * Each method first asks IfSignedIn for the SDK service and, if there is none, returns without
 * sending or replying. Creature records from GetAll, GetById and UseHealPotion have their
 * abilities put in order before the reply sees them. ApplyReshuffle also charges the price to the
 * user service once the backend reports success.
 */
#include "game/services/account/AccountCreatureService.h"

#include "base/Saturate.h"
#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "game/services/session/UserService.h"

#include <algorithm>

namespace Brackenvow::SDKWrappers
{

namespace
{

// Sorts by Index, so 2, 0, 1 becomes 0, 1, 2. Abilities with the same index keep the order they
// arrived in, and a record without a creature is left alone.
void OrderAbilities(AccountCreatureDto& creature)
{
    if (creature.CreatureRef)
        std::ranges::stable_sort(creature.CreatureRef->Abilities, {}, &CreatureAbilityDto::Index);
}

auto WithOrderedAbilities(Reply<const AccountCreatureDto&> reply)
{
    // The record is taken by value so that it can be sorted before the reply gets it as const. The
    // reply is copied into the callback, which leaves the caller's own free for the failure path.
    return [reply](AccountCreatureDto creature) {
        OrderAbilities(creature);
        reply(creature);
    };
}

// The price is a positive amount, and the sign depends on the call: a price of 30 becomes
// SpendCoins(30) or AddToCrystals(-30). Other currencies change nothing.
void Spend(UserService& user, CurrencyType currency, const Decimal& price)
{
    if (currency == CurrencyType::Coin)
        user.SpendCoins(Saturate<std::int64_t>(price.ToDouble()));
    else if (currency == CurrencyType::Crystal)
        user.AddToCrystals(Saturate<int>(-price.ToDouble()));
}

} // namespace

void AccountCreatureService::GetAll(Reply<const std::vector<AccountCreatureDto>&> reply)
{
    const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService);
    if (!creatures)
        return;

    // This answer is handled here and not through Send, so that each detail of an error can be
    // logged on its own line. An answer without data fails the reply with the error text, while a
    // faulted or cancelled task goes through FailureOf.
    const auto onAnswer = [this, reply](Sdk::HttpCustomResponse<std::vector<AccountCreatureDto>> response) {
        if (response.Data)
        {
            std::ranges::for_each(*response.Data, OrderAbilities);
            return reply(*response.Data);
        }
        const std::string text = BackendCalls::ErrorText(response);
        Logger.OnLogError("AccountCreatureService: GetAll: InternalError:", text);
        // An answer may lack an error as well as data; the empty map then makes the loop do
        // nothing.
        for (const auto& [key, value] : response.Error ? response.Error->Details : StringMap())
            Logger.OnLogError("AccountCreatureService: GetAll: Error:", key + " - " + value);
        reply.Fail(text);
    };
    BackendCalls(Logger).Run("AccountCreatureService: GetAll: Task Fault/Cancel:",
                             BackendCalls::Executing(creatures->GetAll()), onAnswer, BackendCalls::FailureOf(reply));
}

void AccountCreatureService::GetById(const std::string& creatureId, Reply<const AccountCreatureDto&> reply)
{
    if (const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService))
        BackendCalls(Logger).Send("AccountCreatureService: GetById:", creatures->GetById(creatureId),
                                  WithOrderedAbilities(reply), BackendCalls::FailureOf(reply));
}

void AccountCreatureService::UseHealPotion(const std::string& creatureId, const AccountCreatureUseHealDto& healDto,
                                           Reply<const AccountCreatureDto&> reply)
{
    if (const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService))
        BackendCalls(Logger).Send("AccountCreatureService: UseHealPotion:", creatures->UseHeal(creatureId, healDto),
                                  WithOrderedAbilities(reply), BackendCalls::FailureOf(reply));
}

// The answer is a CreatureDto and is passed on as it came, without the ordering of abilities that
// the account records get.
void AccountCreatureService::LevelUpCreature(const std::string& creatureId, Reply<const CreatureDto&> reply)
{
    if (const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService))
        BackendCalls(Logger).Send("AccountCreatureService: LevelUpCreature:", creatures->UseLevelUp(creatureId),
                                  std::move(reply));
}

void AccountCreatureService::RequestReshuffle(const std::string& creatureId, CreatureReshuffleType reshuffleType,
                                              CurrencyType currencyType, Reply<const std::vector<AbilityDto>&> reply)
{
    if (const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService))
        BackendCalls(Logger).Send("AccountCreatureService: RequestReshuffle:",
                                  creatures->RequestReshuffle(creatureId, reshuffleType, currencyType),
                                  std::move(reply));
}

void AccountCreatureService::ApplyReshuffle(const std::string& creatureId, std::optional<Decimal> price,
                                            const std::string& oldAbilityId, const std::string& newAbilityId,
                                            CreatureReshuffleType reshuffleType, CurrencyType currencyType,
                                            Reply<bool> reply, Reply<const std::string&> info)
{
    static const std::string tag = "AccountCreatureService: ApplyReshuffle:";
    const auto creatures = IfSignedIn(&Sdk::GameClientManager::AccountCreatureService);
    if (!creatures)
        return;

    // The price is spent before the reply is called, so a caller that reads the balance in its
    // reply finds the charge already made. No price means nothing is charged, and a refused
    // reshuffle costs nothing either.
    const auto onResult = [=, this](const StoreBuyResultDto& result) {
        if (!result.Success)
        {
            info("Failed to reshuffle.");
            Logger.OnLogError(tag, "Failed to apply reshuffle, error: " + result.ErrMessage);
        }
        else if (price)
        {
            Spend(Users, currencyType, *price);
        }
        reply(result.Success);
    };
    info("Applying reshuffle...");
    // A failed call is answered with false, the same as a refusal, so the caller has one negative
    // case to handle. The info text is changed for a refusal but not here.
    BackendCalls(Logger).Send(
        tag, creatures->ApplyReshuffle(creatureId, oldAbilityId, newAbilityId, reshuffleType, currencyType), onResult,
        [reply](const std::string&) { reply(false); });
}

} // namespace Brackenvow::SDKWrappers
