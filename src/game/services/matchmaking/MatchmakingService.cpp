/*
 * Finds a match by choosing a node, asking it to start a game and waiting until its room holds two
 * players; it can also return to the last session's room. StartMatchmaking reaches StartGame
 * through OnNodeList, while TryToHardReconnect loads the saved session and enters StartGame
 * directly. Whichever ending comes first clears `_isSearching`, so a search raises at most one of
 * OnGameFound and OnGameNotFound. Answers that arrive late check the token of their own search.
 */
#include "game/services/matchmaking/MatchmakingService.h"

#include "base/Json.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"
#include "game/services/matchmaking/NodeChoice.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{
constexpr std::string_view Tag = "MatchmakingService:";
}

MatchmakingService::MatchmakingService(ICustomLogger& logger, SDKWrappers::NodeService& nodeService,
                                       SDKWrappers::UserService& userService, const CurrentGameData& currentGameData,
                                       AudioService& audioService, Preferences& preferences)
    : _logger(logger), _nodeService(nodeService), _userService(userService), _currentGameData(currentGameData),
      _audioService(audioService), _preferences(preferences)
{
    _nodeEvents +=
        nodeService.OnChangeNodeConnectionState.Subscribe(this, &MatchmakingService::OnChangeNodeConnectionState);
    // StartGame reads this flag to choose between returning to the last node and asking for a new
    // game.
    _nodeEvents += nodeService.OnChangeRoom.Subscribe([this](const auto& room) { _reconnecting = room.has_value(); });
}

void MatchmakingService::BeginSearch()
{
    // A cancelled source stays cancelled, so without a fresh one each search after a cancel would
    // end at its first answer.
    _search = {};
    _isSearching = true;
    // Makes the next Connected count as the first, which subscribes to the room but asks for no
    // reconnect.
    _hasConnected = false;
}

// Logs on each call for a cancelled search, so call it once per answer.
bool MatchmakingService::IsCancelled(const CancellationToken& search) const
{
    if (search.IsCancellationRequested())
        _logger.OnLogError(Tag, "Matchmaking Canceled");
    return search.IsCancellationRequested();
}

void MatchmakingService::StartMatchmaking(GameRoomType roomType, std::optional<int> chapterId,
                                          std::optional<int> levelId, bool playSound)
{
    BeginSearch();
    _reconnecting = false;
    _roomType = roomType;
    _chapterId = chapterId;
    _levelId = levelId;
    if (playSound)
        _audioService.PlayOneShot("matchmaking_started", AudioChannel::Sfx);

    // Copied into the handlers, so that they check this search and not one begun later.
    const CancellationToken search = _search.Token();
    const auto onList = [this, search](const ServerBundleDto& bundle) {
        if (!IsCancelled(search))
            OnNodeList(bundle);
    };
    const auto onFailure = [this, search] {
        if (!IsCancelled(search))
            ReportNotFound();
    };
    const auto fetchList = [=, this] { _nodeService.GetServerStatePing({{}, onList, onFailure}); };

    // Queued rather than called, so OnGameNotFound comes after this method has returned, as it
    // does for a failed request.
    if (!_userService.IsAuthorized())
        CorvaneCoroutineDispatcher::Enqueue(onFailure);
    else if (Game()) // Left from an earlier search or battle, it would refuse every start.
        _nodeService.Disconnect({{}, [fetchList](bool) { fetchList(); }, onFailure});
    else
        fetchList();
}

void MatchmakingService::OnNodeList(const ServerBundleDto& bundle)
{
    if (const ServerBundleNodeDto* node = ChooseNode(bundle.Nodes))
        StartGame(node->IpAddress, node->Port);
    else
        ReportNotFound();
}

void MatchmakingService::StartGame(const std::string& address, int port)
{
    const CancellationToken search = _search.Token();
    // No result handler is given: the room's events show that the reconnect worked, and only a
    // failure has to end the search.
    if (_reconnecting && _lastSessionNode)
        return _nodeService.TryToReconnect(_lastSessionNode->Address, _lastSessionNode->Port,
                                           {search, nullptr, [this] { ReportNotFound(); }});

    const auto idOf = [](const AccountCreatureDtoWrapper& creature) { return std::string(creature.CreatureId); };
    const StartGameDto request{_roomType, _chapterId, _levelId,
                               ConvertAll(_currentGameData.PlayerCreatureInitializations, idOf)};
    const auto onResult = [this, search](bool success) { GameHasStarted(success, search); };
    // Unlike the reconnect above, this reply is not given the search's token, because
    // GameHasStarted must hear of a success even after a cancel, to leave the room again.
    _nodeService.StartGame(address, port, request, {{}, onResult, [onResult] { onResult(false); }});
    // Stored without waiting for the answer, so SoftReconnect has an address if the connection
    // drops early; a failed start clears it.
    _lastSessionNode = SessionData{_roomType, _chapterId, _levelId, address, port};
}

void MatchmakingService::GameHasStarted(bool success, const CancellationToken& search)
{
    if (IsCancelled(search))
    {
        // The node was asked all the same, and would keep the player in its room.
        if (success && Game())
            _nodeService.EndGame();
        // If another search is running, the record may already be that one's, so it is left alone.
        if (!_isSearching)
            _lastSessionNode.reset();
    }
    else if (!success)
    {
        _logger.OnLogError("MatchmakingService: GameHasStarted:", "Failed to start game");
        _lastSessionNode.reset();
        ReportNotFound();
    }
}

void MatchmakingService::ReportNotFound()
{
    // The flag is cleared before the event is raised, so a handler may start a new search at once,
    // and a second failure of the same search raises nothing.
    if (std::exchange(_isSearching, false))
        OnGameNotFound.Raise();
}

void MatchmakingService::CancelMatchmaking(Reply<bool> reply)
{
    const auto cancelled = [this, reply] {
        _audioService.PlayOneShot("matchmaking_canceled", AudioChannel::Sfx);
        reply(true);
    };
    // At once: by the time of the answer, another search may have begun.
    _search.Cancel();
    // Cleared before the node is left, so the disconnect that follows is not reported as a game
    // not found.
    _isSearching = false;
    // With no room client there is nothing to leave, and the reply is answered within this call.
    if (!Game())
        return cancelled();

    const auto onResult = [=, this](bool hasLeft) {
        _logger.OnLogInfo(Tag, "Matchmaking Canceled with result: " + std::string(FormatBool(hasLeft)));
        // A refused or failed surrender falls back to dropping the connection. The reply hears
        // true all the same, as the search itself has already ended.
        if (!hasLeft)
            _nodeService.Disconnect();
        cancelled();
    };
    _nodeService.EndGame({{}, onResult, [onResult] { onResult(false); }});
}

void MatchmakingService::OnChangeNodeConnectionState(HubConnectionState state)
{
    _logger.OnLogInfo("MatchmakingService: OnChangeNodeConnectionState:", fmt::format("State is {0}", EnumName(state)));
    if (state == HubConnectionState::Connecting)
        return;

    // Dropped even on Connected, so that a repeated Connected does not subscribe twice to the same
    // client.
    _roomEvents.Clear();
    if (state != HubConnectionState::Connected)
    {
        if (Game())
            _logger.OnLogInfo(Tag, "Unsubscribed from Game Events");
        // Only the loss of a connection that once stood counts here. A Disconnected before the
        // first Connected is left to the failure handler of the request, and after a found match
        // ReportNotFound does nothing.
        if (state == HubConnectionState::Disconnected && std::exchange(_hasConnected, false))
            ReportNotFound();
    }
    else if (Game())
    {
        SubscribeToRoom(*Game());
        // The first Connected only sets the flag. In the sequence Connected, Reconnecting,
        // Connected, the last one finds it set and asks for the room again, unless a battle does
        // so itself.
        if (std::exchange(_hasConnected, true) && !_isFollowedByBattle)
            SoftReconnect();
    }
}

void MatchmakingService::SubscribeToRoom(SDKWrappers::GameClientService& game)
{
    _roomEvents += game.OnChangeRoomState.Subscribe([this](GameRoomState state) {
        _logger.OnLogInfo("MatchmakingService: OnChangeRoom:", fmt::format("State is {0}", EnumName(state)));
    });
    _roomEvents += game.OnRoomError.Subscribe(this, &MatchmakingService::OnRoomError);
    _roomEvents += game.OnGamePlayRoomInit.Subscribe(
        [this] { _logger.OnLogInfo("MatchmakingService: OnGamePlayRoomInit:", "GamePlayRoomInit"); });
    _roomEvents += game.OnRoomEvent.Subscribe([this](RoomStateEventType) { OnRoomEvent(); });
    _logger.OnLogInfo(Tag, "Subscribed to Game Events");
}

void MatchmakingService::OnRoomError(const std::optional<ServerErrorDto>& report)
{
    const ServerErrorDto error = report.value_or(ServerErrorDto{});
    _logger.OnLogError(fmt::format("MatchmakingService: OnRoomError({0}):", error.Type ? EnumName(*error.Type) : ""),
                       "Message: " + error.Message + ", Error: " +
                           (error.Errors.empty() ? std::string("Unknown") : std::string(error.Errors.front().Message)));

    // A node that refuses the start sends no room, and its connection would stand in the way of the next search.
    if (_isSearching && Game() && !Game()->Room())
        _nodeService.Disconnect();
}

void MatchmakingService::OnRoomEvent()
{
    const auto room = Game() ? Game()->Room() : nullptr;
    // A room with one player is still waiting, so the search goes on; once it has ended, further
    // room events stop here.
    if (!_isSearching || !room || room->Players().size() != 2)
        return;

    // Cleared before the event, so that neither a later room event nor a lost connection can end
    // this search a second time.
    _isSearching = false;
    _audioService.PlayOneShot("match_found", AudioChannel::Sfx);
    OnGameFound.Raise();
}

void MatchmakingService::CheckIfGameExists(Reply<bool> reply)
{
    // Having no readable session answers false within this call. A failed check also answers
    // false, so the caller cannot tell it from a game that no longer exists.
    if (!LoadLastSession())
        return reply(false);
    _nodeService.CheckCurrentGame(_lastSessionNode->Address, _lastSessionNode->Port,
                                  {{}, reply, [reply] { reply(false); }});
}

bool MatchmakingService::TryToHardReconnect()
{
    // Loading fills `_lastSessionNode`, without which StartGame would ask for a new game instead
    // of reconnecting.
    if (!LoadLastSession())
        return false;

    // Counts as a search, so OnRoomEvent raises OnGameFound when the old room is back with its two
    // players.
    BeginSearch();
    _reconnecting = true;
    _roomType = _lastSessionNode->RoomType;
    _chapterId = _lastSessionNode->ChapterId;
    _levelId = _lastSessionNode->LevelId;
    // Both arguments come from `_lastSessionNode`, which StartGame does not replace when it takes
    // the reconnect path.
    StartGame(_lastSessionNode->Address, _lastSessionNode->Port);
    return true;
}

void MatchmakingService::SoftReconnect()
{
    // Without a session this does nothing, and no reply is given, so the caller is not told of the
    // outcome.
    if (_lastSessionNode)
        _nodeService.TryToReconnect(_lastSessionNode->Address, _lastSessionNode->Port);
}

// The user's id keeps the sessions of several users apart: id `42` gives `42:LastSessionData`.
// Without a user there is no key, and nothing is loaded or stored.
std::optional<std::string> MatchmakingService::SessionKey() const
{
    const Sdk::UserPtr user = _userService.User();
    return user ? std::optional(user->Id + ":LastSessionData") : std::nullopt;
}

bool MatchmakingService::LoadLastSession()
{
    const std::optional<std::string> key = SessionKey();
    // Leaves the session in memory as it was, whereas text that cannot be parsed clears it below.
    if (!key || !_preferences.HasKey(*key))
        return false;
    try
    {
        _lastSessionNode = FromJson<std::optional<SessionData>>(_preferences.GetString(*key), JsonMode::Strict);
    }
    catch (const JsonError&)
    {
        _lastSessionNode.reset();
    }
    return _lastSessionNode.has_value();
}

void MatchmakingService::SaveLastSession()
{
    if (const auto key = SessionKey(); key && _lastSessionNode)
    {
        _preferences.SetString(*key, ToJson(*_lastSessionNode));
        // Writes the preferences out now, so that the session can be found by TryToHardReconnect
        // in a later run.
        _preferences.Save();
    }
}

void MatchmakingService::DeleteLastSession()
{
    // The copy in memory goes even when nobody is signed in; the stored one needs the user's key
    // and then stays.
    _lastSessionNode.reset();
    if (const auto key = SessionKey(); key && _preferences.HasKey(*key))
    {
        _preferences.DeleteKey(*key);
        _preferences.Save();
    }
}

} // namespace Brackenvow
