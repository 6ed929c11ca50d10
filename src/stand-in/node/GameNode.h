#pragma once

#include "stand-in/node/Room.h"

#include <map>
#include <set>
#include <unordered_map>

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

    /// The room in which that player has a seat, if any, to be filed again once the call has done with it.
    Room* FindRoom(const std::string& userId);
    const Room* Lookup(const std::string& userId) const;
    /// The room that was joined on this very connection. Throws a Refusal if there is none.
    Room& RoomOf(const LinePtr& line);

    /// Brings the indexes up to date with the rooms that the call has changed, and lets go of those that are over.
    void RefileTouched();
    void Refile(std::uint64_t number);
    void Remove(std::uint64_t number);

    /// A room with what the indexes last knew of it, so that each can be taken out again.
    struct Filed
    {
        template <class... Arguments>
        explicit Filed(Arguments&&... arguments) : Game(std::forward<Arguments>(arguments)...)
        {}

        Room Game;
        std::optional<DateTime> Due;
        bool HasBegun = false;
        bool WantsOpponent = false;
    };

    Realm& _realm;
    const Timings _timings;
    const int _maxRooms;
    /// By number, in the order they were made; a room leaves as soon as it is over.
    std::map<std::uint64_t, Filed> _rooms;
    std::uint64_t _lastNumber = 0;
    /// The room that each player last joined; it may since have let them go.
    std::unordered_map<std::string, std::uint64_t> _roomOfPlayer;
    /// Every room's next deadline, soonest first, so that a pass looks only at what is due.
    std::set<std::pair<DateTime, std::uint64_t>> _deadlines;
    /// Rooms whose players have not all been ready, oldest first: the ones that give way on a full node.
    std::set<std::uint64_t> _waiting;
    std::map<GameRoomType, std::set<std::uint64_t>> _wantingOpponent;
    int _inPlay = 0;
    /// Rooms that the call under way has found or made.
    std::vector<std::uint64_t> _touched;
    /// By user, for when they rejoin. Any ending may have been missed until its player hangs up in good order.
    std::map<std::string, RoomStateBundleDto> _unconfirmedEndings;
};

} // namespace Brackenvow::StandIn
