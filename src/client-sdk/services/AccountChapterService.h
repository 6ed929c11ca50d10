/*
 * Declares the chapter service as an interface and the class that implements it over HTTP. Its
 * methods return request objects, and the answer arrives when the caller executes them.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow::Sdk
{

/// The stars that the account has earned in the chapters' missions.
class IAccountChapterService : public ISdkService
{
public:
    virtual RequestPtr<std::vector<AccountChapterDto>> GetAll() const = 0;
    // Answers with a single chapter record, so a list fetched earlier by GetAll is not refreshed
    // by it.
    virtual RequestPtr<AccountChapterDto> Save(const AccountChapterUpdateLevelDto& model) const = 0;
};

class AccountChapterService final : public SdkService<IAccountChapterService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/account/chapters";

    using SdkService::SdkService;

    RequestPtr<std::vector<AccountChapterDto>> GetAll() const override;
    RequestPtr<AccountChapterDto> Save(const AccountChapterUpdateLevelDto& model) const override;
};

} // namespace Brackenvow::Sdk
