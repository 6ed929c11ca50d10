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
}

void GameNode::OnDisconnected(const LinePtr& line, bool wasOrderly)
{
    line->Close();
    if (wasOrderly)
        _unconfirmedEndings.erase(line->UserId);
    Room* room = FindRoom(line->UserId);
    if (!room || room->LineOf(line->UserId) != line)
        return;
    // A seat is kept for a dropped player, but nobody should be paired with one.
    if (room->WantsOpponent())
        room->Leave(line->UserId);
    else
        room->Drop(line);
}

void GameNode::OnFreshStart(const std::string& userId)
{
    Room* room = FindRoom(userId);
    if (room && !Log::Guard([&] { room->GiveUpOnAfterRestart(userId); }))
        room->Abandon();
}

std::optional<DateTime> GameNode::RunDeadlines()
{
    std::optional<DateTime> next;
    for (Room& room : _rooms)
    {
        // One step a room, so that none can keep the others waiting.
        if (!room.IsOver() && room.Deadline() <= _realm.Time.UtcNow() && !Log::Guard([&] { room.OnDeadline(); }))
            room.Abandon();
        if (!room.IsOver())
            next = std::min(room.Deadline(), next.value_or(room.Deadline()));
    }
    _rooms.remove_if([](const Room& room) { return room.IsOver(); });
    return next;
}

std::optional<RoomCurrentDto> GameNode::CurrentRoom(const std::string& userId)
{
    const Room* room = FindRoom(userId);
    return room ? std::optional(room->Describe(userId)) : std::nullopt;
}

std::shared_ptr<const RoomStateDto> GameNode::RoomStateOf(const std::string& userId)
{
    const Room* room = FindRoom(userId);
    return room ? room->Capture() : nullptr;
}

bool GameNode::IsSeated(const Line& line)
{
    const Room* room = FindRoom(line.UserId);
    return room && room->LineOf(line.UserId).get() == &line;
}

int GameNode::FreeSlots() const
{
    return _maxRooms - static_cast<int>(std::ranges::count_if(
                           _rooms, [](const Room& room) { return room.HasBegun() && !room.IsOver(); }));
}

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
    Party party = Admit(_realm, matchup, userId, request);
    if (abandoned)
    {
        // The game does not offer to rejoin a mission, so one who closed it mid-battle must be able to start anew.
        abandoned->Leave(userId);
        party = Admit(_realm, matchup, userId, request);
    }
    _unconfirmedEndings.erase(userId);

    auto room = std::ranges::find_if(
        _rooms, [&](const Room& each) { return each.WantsOpponent() && each.Type() == matchup.Type; });
    if (room == _rooms.end())
    {
        if (!MakeRoom())
            throw Refusal(ErrorType::ServerOverflow, "The node is full.");
        room =
            _rooms.emplace(room, _realm, _timings, matchup, [this](const std::string& id, RoomStateBundleDto ending) {
                _unconfirmedEndings.insert_or_assign(id, std::move(ending));
            });
    }
    room->Join(std::move(party), line);
}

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
    _rooms.remove_if([](const Room& room) { return room.IsOver(); });
    if (std::ssize(_rooms) < _maxRooms)
        return true;
    // A room in play never gives way: its players are there, and may have paid to be.
    const auto waiting = std::ranges::find_if(_rooms, [](const Room& room) { return !room.HasBegun(); });
    if (waiting == _rooms.end())
        return false;
    waiting->GiveWay();
    _rooms.erase(waiting);
    return true;
}

Room* GameNode::FindRoom(const std::string& userId)
{
    const auto room = std::ranges::find_if(_rooms, [&](const Room& each) { return each.LineOf(userId) != nullptr; });
    return room == _rooms.end() ? nullptr : &*room;
}

Room& GameNode::RoomOf(const LinePtr& line)
{
    Room* room = FindRoom(line->UserId);
    if (!room || room->LineOf(line->UserId) != line)
        throw Refusal(ErrorType::PlayerNotInRoom, "You are not in a room.");
    return *room;
}

} // namespace Brackenvow::StandIn
