#pragma once

#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Calls `onChange` whenever one of `values` changes, for as long as `holder` keeps the subscriptions.
template <class... Values>
void WatchValues(Subscriptions& holder, const std::function<void()>& onChange, const Values&... values)
{
    ((holder += values.OnValueChanged().Subscribe([onChange](auto&&...) { onChange(); })), ...);
}

/// The coins, the allowance and the crystals.
inline void WatchBalances(const SDKWrappers::UserService& user, Subscriptions& holder,
                          const std::function<void()>& onChange)
{
    WatchValues(holder, onChange, user.Coins(), user.AllowanceCoins(), user.Crystals());
}

} // namespace Brackenvow
