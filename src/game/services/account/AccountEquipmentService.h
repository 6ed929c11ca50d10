#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow::SDKWrappers
{

/// The items that the account owns.
class AccountEquipmentService final : public ClientService
{
public:
    using ClientService::ClientService;

    void GetAll(Reply<const std::vector<AccountEquipmentItemDto>&> reply);
};

} // namespace Brackenvow::SDKWrappers
