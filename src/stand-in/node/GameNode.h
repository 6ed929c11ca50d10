#pragma once

#include "stand-in/node/Room.h"

#include <list>
#include <map>

namespace Brackenvow::StandIn
{

/// The game node: takes the hub's messages to the right room, and pairs players. Only the server's thread uses it.
class GameNode
{
public:
    GameNode(Realm& realm, const Timings& timings, int maxRooms) : _realm(realm), _timings(timings), _maxRooms(maxRooms)
    {}

    void OnConnected(Line& line);
    void OnMessage(const LinePtr& line, const std::string& method, const Net::HubArguments& arguments);
    void OnDisconnected(const LinePtr& line, bool wasOrderly);
    /// The player has signed in, or asked for their creatures, as each run of the game does when it starts. A game
    /// that such a run cannot go back to, and that waits for them, is lost now, so that what they are shown is what
    /// their next game starts with.
    void OnFreshStart(const std::string& userId);

    /// Does what has fallen due, and gives the time at which there will be more.
    std::optional<DateTime> RunDeadlines();

    std::optional<RoomCurrentDto> CurrentRoom(const std::string& userId);
    std::shared_ptr<const RoomStateDto> RoomStateOf(const std::string& userId);
    /// Rooms that a start may have: those that nobody has, and those still waiting for their players, which give way
    /// to it.
    int FreeSlots() const;
    /// Whether the line is the one by which its player is in a room.
    bool IsSeated(const Line& line);

private:
    void Dispatch(const LinePtr& line, const std::string& method, const Net::HubArguments& arguments);
    void Start(const LinePtr& line, const StartGameDto& request);
    void Rejoin(const LinePtr& line);
    void Leave(const LinePtr& line);
    /// Whether there is a slot for one more room now, after the oldest room still waiting for its players has given
    /// way if need be.
    bool MakeRoom();

    Room* FindRoom(const std::string& userId);
    /// The room that was joined on this very connection. Throws a Refusal if there is none.
    Room& RoomOf(const LinePtr& line);

    Realm& _realm;
    const Timings _timings;
    const int _maxRooms;
    /// Oldest first.
    std::list<Room> _rooms;
    /// By user, for when they rejoin. Any ending may have been missed until its player hangs up in good order.
    std::map<std::string, RoomStateBundleDto> _unconfirmedEndings;
};

} // namespace Brackenvow::StandIn
