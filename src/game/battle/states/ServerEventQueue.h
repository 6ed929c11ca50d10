#pragma once

#include "shared-data/records/GameRecords.h"
#include "shared-data/records/RoomStateRecords.h"

#include <deque>
#include <map>
#include <variant>

namespace Brackenvow
{

/// What the node has confirmed and the battle has not shown yet, in the order of arrival. Whichever turn is current
/// plays it. The battle's scope owns it.
///
/// Each event carries the room's values of the moment it arrived, since the room may be far ahead by its turn.
class ServerEventQueue
{
public:
    /// By creature id.
    using CreatureRecords = std::map<std::string, std::shared_ptr<const RoomPlayerCreatureStateDto>>;

    struct Cast
    {
        std::string CasterId;
        std::string AbilityId;
        PhaseTargetIds Targets;
        int Salt = 0;
    };

    struct TurnChange
    {
        std::string PlayerId;
        int Turn = 0;
        CreatureRecords Creatures;
    };

    /// The first word from the node after a reconnection, which stands for all that was missed.
    struct Resumption : TurnChange
    {
    };

    struct GameEnd
    {
        CreatureRecords Creatures;
    };

    void ResetAbilityExecutions() { Events.clear(); }

    std::deque<std::variant<Cast, TurnChange, Resumption, GameEnd>> Events;
    /// From a lost connection until the node's state has arrived again.
    bool AwaitsRoomState = false;
};

} // namespace Brackenvow
