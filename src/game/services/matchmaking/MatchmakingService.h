#pragma once

#include "game/services/matchmaking/SessionData.h"
#include "game/services/node/NodeService.h"

namespace Brackenvow
{

class AudioService;
class Preferences;
struct CurrentGameData;

/// Finds the player a battle room, or the way back into one. The project scope owns it. Main thread only.
///
/// Each search or hard rejoin that is not cancelled ends in one of `OnGameFound` and `OnGameNotFound`.
class MatchmakingService
{
public:
    MatchmakingService(ICustomLogger& logger, SDKWrappers::NodeService& nodeService,
                       SDKWrappers::UserService& userService, const CurrentGameData& currentGameData,
                       AudioService& audioService, Preferences& preferences);

    /// The connected node's room client, or null.
    const std::shared_ptr<SDKWrappers::GameClientService>& Game() const { return _nodeService.Game(); }

    /// The game that was last started, checked or rejoined.
    const std::optional<SessionData>& LastSession() const { return _lastSessionNode; }

    /// With the party of the current match.
    void StartMatchmaking(GameRoomType roomType, std::optional<int> chapterId, std::optional<int> levelId,
                          bool playSound);
    void RestartMatchmaking() { StartMatchmaking(_roomType, _chapterId, _levelId, false); }

    /// Stops the search, and leaves the room if there is one yet; a node that cannot be told is hung up on. Answers
    /// true.
    void CancelMatchmaking(Reply<bool> reply = {});

    /// Answers whether the stored game still runs on its node.
    void CheckIfGameExists(Reply<bool> reply);

    /// Rejoins the stored game. False if there is none.
    bool TryToHardReconnect();

    /// Rejoins the held game, after the connection came back by itself.
    void SoftReconnect();

    /// While a battle follows the connection, it asks for the soft rejoin. At other times this service does.
    void SetFollowedByBattle(bool isFollowed) { _isFollowedByBattle = isFollowed; }

    void SaveLastSession();
    void DeleteLastSession();

    /// The room holds both players.
    Event<> OnGameFound;
    Event<> OnGameNotFound;

private:
    void BeginSearch();
    bool IsCancelled(const CancellationToken& search) const;
    void OnNodeList(const ServerBundleDto& bundle);
    void StartGame(const std::string& address, int port);
    void GameHasStarted(bool success, const CancellationToken& search);
    void ReportNotFound();

    void OnChangeNodeConnectionState(HubConnectionState state);
    void SubscribeToRoom(SDKWrappers::GameClientService& game);
    void OnRoomError(const std::optional<ServerErrorDto>& error);
    void OnRoomEvent();

    /// None while nobody is signed in.
    std::optional<std::string> SessionKey() const;
    bool LoadLastSession();

    ICustomLogger& _logger;
    SDKWrappers::NodeService& _nodeService;
    SDKWrappers::UserService& _userService;
    const CurrentGameData& _currentGameData;
    AudioService& _audioService;
    Preferences& _preferences;

    GameRoomType _roomType{};
    std::optional<int> _chapterId;
    std::optional<int> _levelId;
    std::optional<SessionData> _lastSessionNode;
    CancellationSource _search;
    /// The search has yet to report its outcome.
    bool _isSearching = false;
    /// It has reached a node, so losing the connection ends it.
    bool _hasConnected = false;
    bool _isFollowedByBattle = false;
    /// The next start rejoins the held game.
    bool _reconnecting = false;

    Subscriptions _nodeEvents;
    Subscriptions _roomEvents;
};

} // namespace Brackenvow
