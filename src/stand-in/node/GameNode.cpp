/*
 * Takes each event on a player's line to the room where that player sits, and keeps the indexes by
 * player and deadline true to the rooms. A message goes through Dispatch to a handler, which finds
 * its room or makes one, and the room's number lands in _touched. When the handler is done or has
 * thrown, RefileTouched compares each such room with what was last filed, then moves or removes
 * it. RunDeadlines refiles the rooms it serves itself. Code that changes a room must end in a
 * refile, or the indexes go stale.
 */
#include "stand-in/node/GameNode.h"

#include "base/Log.h"
#include "shared-data/payload/HubMethods.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "shared-data/payload/PayloadError.h"
#include "stand-in/Refusal.h"

namespace Brackenvow::StandIn
{

namespace
{

// A missing or null record ends in the same Refusal as an error from the decoder, because the
// throw inside the try is caught just below.
template <class T>
T PayloadOf(const Net::HubArguments& arguments)
{
    try
    {
        if (arguments.size() == 1 && arguments.front())
        {
            if (auto record = ObjectTransformHelper::ToObject<T>(*arguments.front()))
                return std::move(*record);
        }
        throw PayloadError("There must be exactly one record.");
    }
    catch (const PayloadError& error)
    {
        throw Refusal(ErrorType::PlayerIncorrectAction, std::string("The payload is malformed: ") + error.what());
    }
}

} // namespace

void GameNode::OnConnected(Line& line)
{
    // "No room" would make a returning player hang up before hearing how the game ended.
    if (!_unconfirmedEndings.contains(line.UserId))
        line.SendCurrentRoom(CurrentRoom(line.UserId));
}

void GameNode::OnMessage(const LinePtr& line, const std::string& method, const Net::HubArguments& arguments)
{
    try
    {
        Dispatch(line, method, arguments);
    }
    catch (const Refusal& refusal)
    {
        line->Refuse(refusal.Type, refusal.what());
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
        if (Room* room = FindRoom(line->UserId))
            room->Abandon();
        else
            line->Refuse(ErrorType::ServerError, "The node could not do that.");
    }
    RefileTouched();
}

void GameNode::OnDisconnected(const LinePtr& line, bool wasOrderly)
{
    line->Close();
    if (wasOrderly)
        _unconfirmedEndings.erase(line->UserId);
    Room* room = FindRoom(line->UserId);
    // If the player has since rejoined on a newer line, the end of the old one must not cost them
    // the seat.
    if (room && room->LineOf(line->UserId) == line)
    {
        // A seat is kept for a dropped player, but nobody should be paired with one.
        if (room->WantsOpponent())
            room->Leave(line->UserId);
        else
            room->Drop(line);
    }
    RefileTouched();
}

void GameNode::OnFreshStart(const std::string& userId)
{
    Room* room = FindRoom(userId);
    if (room && !Log::Guard([&] { room->GiveUpOnAfterRestart(userId); }))
        room->Abandon();
    RefileTouched();
}

std::optional<DateTime> GameNode::RunDeadlines()
{
    const DateTime now = _realm.Time.UtcNow();
    // Copied out first, because Refile erases from and adds to _deadlines while the rooms are
    // being served.
    std::vector<std::uint64_t> due;
    for (auto each = _deadlines.begin(); each != _deadlines.end() && each->first <= now; ++each)
        due.push_back(each->second);
    // One step a room, so that none can keep the others waiting.
    for (const std::uint64_t number : due)
    {
        // The number is still filed: a room has at most one deadline in the set, and refiling one
        // room removes no other.
        Room& room = _rooms.at(number).Game;
        if (!Log::Guard([&] { room.OnDeadline(); }))
            room.Abandon();
        Refile(number);
    }
    return _deadlines.empty() ? std::nullopt : std::optional(_deadlines.begin()->first);
}

std::optional<RoomCurrentDto> GameNode::CurrentRoom(const std::string& userId)
{
    const Room* room = Lookup(userId);
    return room ? std::optional(room->Describe(userId)) : std::nullopt;
}

std::shared_ptr<const RoomStateDto> GameNode::RoomStateOf(const std::string& userId)
{
    const Room* room = Lookup(userId);
    return room ? room->Capture() : nullptr;
}

bool GameNode::IsSeated(const Line& line)
{
    const Room* room = Lookup(line.UserId);
    return room && room->LineOf(line.UserId).get() == &line;
}

int GameNode::FreeSlots() const
{
    // Waiting rooms do not count against the limit: with 10 allowed, 4 in play and 6 waiting, the
    // answer is 6.
    return _maxRooms - _inPlay;
}

// For calls on a room, the seat is checked before the payload is read, so a player with no seat on
// this line is told that even if the record is malformed too.
void GameNode::Dispatch(const LinePtr& line, const std::string& method, const Net::HubArguments& arguments)
{
    if (method == HubMethods::Start)
        Start(line, PayloadOf<StartGameDto>(arguments));
    else if (method == HubMethods::Reconnect)
        Rejoin(line);
    else if (method == HubMethods::Leave)
        Leave(line);
    else if (method == HubMethods::UpdateStatus)
        RoomOf(line).SetReady(line->UserId, PayloadOf<UpdatePlayerStateDto>(arguments).ReadyForGame);
    else if (method == HubMethods::ApplyCreatureAbility)
        RoomOf(line).Cast(line->UserId, PayloadOf<GameApplyCreatureAbilityDto>(arguments));
    else if (method == HubMethods::NextTurn)
        RoomOf(line).PassTurn(line->UserId);
    else
        throw Refusal(ErrorType::PlayerIncorrectAction, "The hub has no such method.");
}

void GameNode::Start(const LinePtr& line, const StartGameDto& request)
{
    const std::string& userId = line->UserId;
    Room* abandoned = FindRoom(userId);
    if (abandoned && abandoned->LineOf(userId)->IsOpen())
        throw Refusal(ErrorType::PlayerAlreadyJoinedToRoom, "You are in a room already.");
    if (FreeSlots() <= 0)
        throw Refusal(ErrorType::ServerOverflow, "The node is full.");

    const Matchup matchup = Matchup::For(_realm, request);
    // Admission is tried before the old seat is given up, so that a request refused here leaves
    // that game as it was.
    Party party = Admit(_realm, matchup, userId, request);
    if (abandoned)
    {
        // The game does not offer to rejoin a mission, so one who closed it mid-battle must be able to start anew.
        abandoned->Leave(userId);
        // Admitted again from the account as it stands after leaving, since the first party was
        // built from what was loaded before.
        party = Admit(_realm, matchup, userId, request);
    }
    // Comes after admission, so a refused player can still fetch the last ending, and after
    // leaving, so an ending filed by that goes too.
    _unconfirmedEndings.erase(userId);

    const auto& seeking = _wantingOpponent[matchup.Type];
    // The set is sorted, so its first number is the oldest room. Zero can stand for none, as
    // numbers start at 1.
    std::uint64_t number = seeking.empty() ? 0 : *seeking.begin();
    if (number == 0)
    {
        if (!MakeRoom())
            throw Refusal(ErrorType::ServerOverflow, "The node is full.");
        number = ++_lastNumber;
        _rooms.try_emplace(number, _realm, _timings, matchup, [this](const std::string& id, RoomStateBundleDto ending) {
            _unconfirmedEndings.insert_or_assign(id, std::move(ending));
        });
    }
    // Noted before Join, so the room is refiled even if Join throws. A new room gets into the
    // other indexes only by that refile.
    _touched.push_back(number);
    _roomOfPlayer.insert_or_assign(userId, number);
    _rooms.at(number).Game.Join(std::move(party), line);
}

// A room still going comes before a kept ending. Sending the ending does not remove it, so a
// player who drops again can ask once more.
void GameNode::Rejoin(const LinePtr& line)
{
    if (Room* room = FindRoom(line->UserId))
        room->Rejoin(line);
    else if (const auto ending = _unconfirmedEndings.find(line->UserId); ending != _unconfirmedEndings.end())
        line->SendState(ending->second);
    else
        throw Refusal(ErrorType::RoomNotFound, "You have no game on this node.");
}

void GameNode::Leave(const LinePtr& line)
{
    Room* room = FindRoom(line->UserId);
    const bool isSeatedHere = room && room->LineOf(line->UserId) == line;
    if (room)
        room->Leave(line->UserId);
    if (!isSeatedHere)
        line->SendCurrentRoom(std::nullopt);
}

bool GameNode::MakeRoom()
{
    if (std::ssize(_rooms) < _maxRooms)
        return true;
    // A room in play never gives way: its players are there, and may have paid to be.
    if (_waiting.empty())
        return false;
    const std::uint64_t oldest = *_waiting.begin();
    _rooms.at(oldest).Game.GiveWay();
    // Removed now, not at the refile, because the slot is needed at once. If the number is also in
    // _touched, Refile finds no room and returns.
    Remove(oldest);
    return true;
}

Room* GameNode::FindRoom(const std::string& userId)
{
    const auto number = _roomOfPlayer.find(userId);
    if (number == _roomOfPlayer.end())
        return nullptr;
    const auto filed = _rooms.find(number->second);
    if (filed == _rooms.end() || !filed->second.Game.LineOf(userId))
        return nullptr;
    // Noted even if the caller changes nothing; refiling an unchanged room, or the same one twice,
    // alters nothing.
    _touched.push_back(filed->first);
    return &filed->second.Game;
}

const Room* GameNode::Lookup(const std::string& userId) const
{
    const auto number = _roomOfPlayer.find(userId);
    if (number == _roomOfPlayer.end())
        return nullptr;
    const auto filed = _rooms.find(number->second);
    return filed == _rooms.end() || !filed->second.Game.LineOf(userId) ? nullptr : &filed->second.Game;
}

Room& GameNode::RoomOf(const LinePtr& line)
{
    Room* room = FindRoom(line->UserId);
    if (!room || room->LineOf(line->UserId) != line)
        throw Refusal(ErrorType::PlayerNotInRoom, "You are not in a room.");
    return *room;
}

void GameNode::RefileTouched()
{
    for (const std::uint64_t number : std::exchange(_touched, {}))
        Refile(number);
}

void GameNode::Refile(std::uint64_t number)
{
    const auto found = _rooms.find(number);
    if (found == _rooms.end())
        return;
    Filed& filed = found->second;
    const Room& room = filed.Game;
    if (room.IsOver())
        return Remove(number);

    if (const bool hasBegun = room.HasBegun(); hasBegun != filed.HasBegun)
    {
        filed.HasBegun = hasBegun;
        _inPlay += hasBegun ? 1 : -1;
    }
    // Done on each refile, not just on a change: a new room has not begun and is filed as such, so
    // no change would be seen and it would never be listed.
    if (filed.HasBegun)
        _waiting.erase(number);
    else
        _waiting.insert(number);

    if (const bool wantsOpponent = room.WantsOpponent(); wantsOpponent != filed.WantsOpponent)
    {
        filed.WantsOpponent = wantsOpponent;
        if (wantsOpponent)
            _wantingOpponent[room.Type()].insert(number);
        else
            _wantingOpponent[room.Type()].erase(number);
    }

    const DateTime due = room.Deadline();
    // An empty Due differs from every time, so a new room is entered here too. The old pair must
    // go before Due is overwritten, since only Due tells which pair to erase.
    if (filed.Due != due)
    {
        if (filed.Due)
            _deadlines.erase({*filed.Due, number});
        filed.Due = due;
        _deadlines.emplace(due, number);
    }
}

void GameNode::Remove(std::uint64_t number)
{
    const auto found = _rooms.find(number);
    if (found == _rooms.end())
        return;
    // Each entry is undone by what was last filed, not by what the room says now, since that is
    // where the indexes hold it.
    const Filed& filed = found->second;
    if (filed.Due)
        _deadlines.erase({*filed.Due, number});
    if (filed.HasBegun)
        --_inPlay;
    _waiting.erase(number);
    if (filed.WantsOpponent)
        _wantingOpponent[filed.Game.Type()].erase(number);
    for (const std::string& userId : filed.Game.PlayerIds())
    {
        // A player who left room 3 for room 5 is indexed under 5, and removing room 3 must not
        // undo that.
        if (const auto seat = _roomOfPlayer.find(userId); seat != _roomOfPlayer.end() && seat->second == number)
            _roomOfPlayer.erase(seat);
    }
    _rooms.erase(found);
}

} // namespace Brackenvow::StandIn
