#pragma once

#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

// The reverse of SetState, for a node that runs the rules itself: the state record of things as they are now, after
// the casts and ticks since their last record.

RoomPlayerCreatureStateDto CaptureState(const IGamePlayCreature& creature);
RoomPlayerStateDto CaptureState(const IGamePlayPlayer& player);
/// The turn, its start, the salt, the forward player and the room's state are those of the last record.
RoomStateDto CaptureState(const IGamePlayRoom& room);

} // namespace Brackenvow
