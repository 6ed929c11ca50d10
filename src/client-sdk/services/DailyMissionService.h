/*
 * Declares the daily mission service and the class that implements it by returning a request for
 * the caller to execute.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/DailyRecords.h"

namespace Brackenvow::Sdk
{

/// Today's mission for the signed-in player.
class IDailyMissionService : public ISdkService
{
public:
    virtual RequestPtr<DailyMissionDto> GetMy() const = 0;
};

class DailyMissionService final : public SdkService<IDailyMissionService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/dailymissions";

    using SdkService::SdkService;

    RequestPtr<DailyMissionDto> GetMy() const override;
};

} // namespace Brackenvow::Sdk
