/*
 * Declares the creature service: an interface for callers and the class that builds its requests.
 * Reading, healing, levelling up and reshuffling each return a request that the caller has to
 * execute. The result types differ, so what an operation returns decides which local data can be
 * updated from it.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/CreatureRecords.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow::Sdk
{

/// The creatures that the account owns; in tutorial mode, the tutorial's.
class IAccountCreatureService : public ISdkService
{
public:
    virtual RequestPtr<std::vector<AccountCreatureDto>> GetAll() const = 0;
    // Follows the tutorial mode just as GetAll does; the other operations do not send the mode.
    virtual RequestPtr<AccountCreatureDto> GetById(std::string_view creatureId) const = 0;
    /// The abilities that a reshuffle offers.
    virtual RequestPtr<std::vector<AbilityDto>> RequestReshuffle(std::string_view creatureId,
                                                                 CreatureReshuffleType reshuffleType,
                                                                 CurrencyType currencyType) const = 0;
    // Takes the ability to replace and its replacement. The reshuffle and currency types are
    // passed again, because the service remembers nothing from RequestReshuffle.
    virtual RequestPtr<StoreBuyResultDto> ApplyReshuffle(std::string_view creatureId, std::string_view oldAbilityId,
                                                         std::string_view newAbilityId,
                                                         CreatureReshuffleType reshuffleType,
                                                         CurrencyType currencyType) const = 0;
    // Returns the account's record of the creature, which can replace the one the caller holds.
    virtual RequestPtr<AccountCreatureDto> UseHeal(std::string_view creatureId,
                                                   const AccountCreatureUseHealDto& model) const = 0;
    // Unlike UseHeal, answers with a CreatureDto, not an AccountCreatureDto, so it cannot stand in
    // for an entry of GetAll.
    virtual RequestPtr<CreatureDto> UseLevelUp(std::string_view creatureId) const = 0;
};

class AccountCreatureService final : public SdkService<IAccountCreatureService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/accountcreatures";

    using SdkService::SdkService;

    RequestPtr<std::vector<AccountCreatureDto>> GetAll() const override;
    RequestPtr<AccountCreatureDto> GetById(std::string_view creatureId) const override;
    RequestPtr<std::vector<AbilityDto>> RequestReshuffle(std::string_view creatureId,
                                                         CreatureReshuffleType reshuffleType,
                                                         CurrencyType currencyType) const override;
    RequestPtr<StoreBuyResultDto> ApplyReshuffle(std::string_view creatureId, std::string_view oldAbilityId,
                                                 std::string_view newAbilityId, CreatureReshuffleType reshuffleType,
                                                 CurrencyType currencyType) const override;
    RequestPtr<AccountCreatureDto> UseHeal(std::string_view creatureId,
                                           const AccountCreatureUseHealDto& model) const override;
    RequestPtr<CreatureDto> UseLevelUp(std::string_view creatureId) const override;
};

} // namespace Brackenvow::Sdk
