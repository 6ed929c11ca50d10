/*
 * Reads the time as whole units since the Unix epoch and makes rising request ids from it.
 */
#include "wallet/connect/ProtocolTime.h"

#include "base/Scheduler.h"

#include <algorithm>

namespace Brackenvow::Wallet
{

namespace
{

template <class Unit>
std::int64_t UnixTime()
{
    return Scheduler::Current().GetClock().UtcNow().UnixTime() / Unit(1);
}

} // namespace

std::int64_t UnixSeconds()
{
    return UnixTime<std::chrono::seconds>();
}

std::int64_t NextRequestId()
{
    thread_local std::int64_t last = 0;
    // Two calls in one microsecond, or a clock set back, still give a higher id: after 500, a
    // reading of 498 gives 501.
    last = std::max(last + 1, UnixTime<std::chrono::microseconds>());
    return last;
}

} // namespace Brackenvow::Wallet
