#pragma once

#include "shared-data/records/RoomMessageRecords.h"
#include "shared-data/records/ServerRecords.h"
#include "shared-data/records/UserRecords.h"

namespace Brackenvow
{

/// Calls `visit` with a std::type_identity of each record that is the root of a hub payload, in either direction.
void ForEachHubRecord(auto visit)
{
    visit(std::type_identity<StartGameDto>{});
    visit(std::type_identity<UpdatePlayerStateDto>{});
    visit(std::type_identity<GameApplyCreatureAbilityDto>{});
    visit(std::type_identity<RoomCurrentDto>{});
    visit(std::type_identity<RoomStateBundleDto>{});
    visit(std::type_identity<ServerErrorDto>{});
    visit(std::type_identity<CurrentUserDto>{});
}

} // namespace Brackenvow
