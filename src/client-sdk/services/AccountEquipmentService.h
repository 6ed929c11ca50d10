#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow::Sdk
{

/// The items that the account owns; in tutorial mode, the tutorial's.
class IAccountEquipmentService : public ISdkService
{
public:
    virtual RequestPtr<std::vector<AccountEquipmentItemDto>> GetAll() const = 0;
};

class AccountEquipmentService final : public SdkService<IAccountEquipmentService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/account/equipment";

    using SdkService::SdkService;

    RequestPtr<std::vector<AccountEquipmentItemDto>> GetAll() const override;
};

} // namespace Brackenvow::Sdk
