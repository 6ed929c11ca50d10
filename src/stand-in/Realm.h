#pragma once

#include "base/Clock.h"
#include "shared-data/rules/SubtractiveRandom.h"
#include "stand-in/accounts/AccountStore.h"
#include "stand-in/accounts/Purse.h"

namespace Brackenvow::StandIn
{

/// What the backend and the node share. The server owns it, and only the server's thread uses it.
struct Realm
{
    Realm(Tables content, const std::filesystem::path& dataFolder, Purse money, Clock& time,
          SubtractiveRandom random = {})
        : Content(std::move(content)), Accounts(dataFolder, Content), Money(std::move(money)), Time(time),
          Random(std::move(random))
    {}
    /// The store holds on to the tables.
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;

    const Tables Content;
    AccountStore Accounts;
    const Purse Money;
    Clock& Time;
    /// For all that is left to chance in the game, and for nothing that must stay secret.
    SubtractiveRandom Random;
};

} // namespace Brackenvow::StandIn
