#pragma once

#include "shared-data/records/Enumerations.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Brackenvow
{

/// The last game and its node: what it takes to rejoin it after a restart.
struct SessionData
{
    GameRoomType RoomType{};
    std::optional<int> ChapterId;
    std::optional<int> LevelId;
    std::string Address;
    int Port = 0;
};
BOOST_DESCRIBE_STRUCT(SessionData, (), (RoomType, ChapterId, LevelId, Address, Port))

} // namespace Brackenvow
