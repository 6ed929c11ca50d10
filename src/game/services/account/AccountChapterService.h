/*
 * Declares the service that loads the account's chapters and saves progress in one.
 */
#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow::SDKWrappers
{

/// The account's progress through the campaign.
class AccountChapterService final : public ClientService
{
public:
    using ClientService::ClientService;

    void GetAll(Reply<const std::vector<AccountChapterDto>&> reply);
    // The reply may be left out by a caller that does not need the saved record.
    void Save(const AccountChapterUpdateLevelDto& dto, Reply<const AccountChapterDto&> reply = {});
};

} // namespace Brackenvow::SDKWrappers
