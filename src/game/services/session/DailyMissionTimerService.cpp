/*
 * Works out the time left until the next daily mission from when the last one was played.
 */
#include "game/services/session/DailyMissionTimerService.h"

#include "shared-data/progression/DailyWaits.h"

namespace Brackenvow
{

std::optional<TimeSpan> DailyMissionTimerService::GetDailyMissionDelay() const
{
    const Sdk::UserPtr user = _userService.User();
    if (!_userService.IsAuthorized() || !user || !user->Account || !user->Account->LastDailyMissionPlayedAt)
        return std::nullopt;

    const TimeSpan delay = *user->Account->LastDailyMissionPlayedAt + DailyWaits::Mission - _clock.UtcNow();
    // A wait that ended a second ago gives none; one that ends right now gives zero.
    return delay < TimeSpan::zero() ? std::nullopt : std::optional(delay);
}

} // namespace Brackenvow
