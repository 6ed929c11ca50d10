/*
 * Declares the service that fetches the daily mission; its one operation does nothing while nobody
 * is signed in.
 */
#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/DailyRecords.h"

namespace Brackenvow::SDKWrappers
{

/// Today's daily mission.
class DayliMissionService final : public ClientService
{
public:
    using ClientService::ClientService;

    void GetMyDailyMissionSettings(Reply<const DailyMissionDto&> reply);
};

} // namespace Brackenvow::SDKWrappers
