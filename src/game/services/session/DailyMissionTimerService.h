#pragma once

#include "base/Clock.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Whether the daily mission can be played, and if not, when. The project scope owns it.
class DailyMissionTimerService
{
public:
    DailyMissionTimerService(SDKWrappers::UserService& userService, const Clock& clock)
        : _userService(userService), _clock(clock)
    {}

    bool IsDailyMissionAvailable() const
    {
        return _userService.IsAuthorized() && _userService.HasAvailableDailyMission();
    }

    /// None when there is nothing to wait for.
    std::optional<TimeSpan> GetDailyMissionDelay() const;

private:
    SDKWrappers::UserService& _userService;
    const Clock& _clock;
};

} // namespace Brackenvow
