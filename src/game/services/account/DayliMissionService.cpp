/*
 * Asks the SDK for the signed-in user's daily mission and hands the record to the reply, whose
 * failure handler hears an error answer or a failed request.
 */
#include "game/services/account/DayliMissionService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"

namespace Brackenvow::SDKWrappers
{

void DayliMissionService::GetMyDailyMissionSettings(Reply<const DailyMissionDto&> reply)
{
    if (const auto missions = IfSignedIn(&Sdk::GameClientManager::DailyMissionService))
        BackendCalls(Logger).Send("DailyMissionService: GetMyDailyMissionSettings:", missions->GetMy(),
                                  std::move(reply));
}

} // namespace Brackenvow::SDKWrappers
