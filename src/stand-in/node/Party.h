#pragma once

#include "stand-in/accounts/Account.h"

namespace Brackenvow::StandIn
{

/// One side as it enters a room.
struct Party
{
    /// With the health that it has now.
    void Add(const Tables& tables, const CreatureRow& creature, float health);

    RoomPlayerSnapshotDto Snapshot;
    RoomPlayerStateDto State;
    /// How well the computer plays this side; none for a person's.
    std::optional<BotDifficulty> Computer;
};

Party NewParty(const std::string& userId, const std::string& name, DateTime joinedAt);

} // namespace Brackenvow::StandIn
