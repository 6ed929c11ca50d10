#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow::SDKWrappers
{

/// The account's creatures, and what can be done for them.
class AccountCreatureService final : public ClientService
{
public:
    using ClientService::ClientService;

    /// With each creature's abilities in the order of their slots, here and in `GetById`.
    void GetAll(Reply<const std::vector<AccountCreatureDto>&> reply);
    void GetById(const std::string& creatureId, Reply<const AccountCreatureDto&> reply);

    void UseHealPotion(const std::string& creatureId, const AccountCreatureUseHealDto& healDto,
                       Reply<const AccountCreatureDto&> reply);
    void LevelUpCreature(const std::string& creatureId, Reply<const CreatureDto&> reply);

    /// The abilities that could take a slot.
    void RequestReshuffle(const std::string& creatureId, CreatureReshuffleType reshuffleType, CurrencyType currencyType,
                          Reply<const std::vector<AbilityDto>&> reply);

    /// Answers whether it was done; if so, `price` has been taken off the local balances. `info` hears how it goes.
    void ApplyReshuffle(const std::string& creatureId, std::optional<Decimal> price, const std::string& oldAbilityId,
                        const std::string& newAbilityId, CreatureReshuffleType reshuffleType, CurrencyType currencyType,
                        Reply<bool> reply, Reply<const std::string&> info = {});
};

} // namespace Brackenvow::SDKWrappers
