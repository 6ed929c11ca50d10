#pragma once

#include "client-sdk/GameClientManager.h"
#include "shared-data/rules/GamePlayDefaultRoom.h"
#include "shared-data/rules/SubtractiveRandom.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Brackenvow::Testing
{

/// A player without a screen: the SDK, signed in with a device. Its room changes only inside `Await`, on the test's
/// thread. Whatever goes wrong or never happens is thrown as a std::runtime_error.
class TestPlayer
{
public:
    TestPlayer(const Sdk::GameClientConfig& config, const std::string& device);

    /// The data of a request that must succeed.
    template <class T>
    static T Get(const Sdk::RequestPtr<T>& request)
    {
        auto response = request->Execute();
        if (!response.Data)
            throw std::runtime_error(request->Request.Url + ": " + (response.Error ? response.Error->Message : ""));
        return std::move(*response.Data);
    }

    Sdk::GameClientManager& Client() { return _client; }
    std::string Id() const { return _client.UserService()->User()->Id; }
    AccountDto Account() const { return *Get(_client.UserService()->GetCurrent()).Account; }
    std::vector<AccountCreatureDto> Creatures() const { return Get(_client.AccountCreatureService()->GetAll()); }

    /// Asks the listed node for a room, with the first three creatures unless the request names some.
    void Start(StartGameDto request);
    void Rejoin();
    /// Waits for an opponent and reports ready.
    void GetReady();
    void Disconnect() { _client.NodeManager()->Disconnect(); }

    /// Handles what the node sends until the condition holds.
    void Await(const std::function<bool()>& condition);
    void AwaitTurn(int turn);
    /// Returns once all that the node has sent so far has been handled.
    void Drain();
    ServerErrorDto AwaitError();

    Sdk::IGameClientService& Game() const { return *_game; }
    /// Null until the first state.
    std::shared_ptr<IGamePlayRoom> Room() const { return _game ? _game->GamePlayRoom() : nullptr; }
    bool IsMyTurn() const;

    /// Any legal cast, aimed as the game's selectors might; none if no creature can act.
    std::optional<GameApplyCreatureAbilityDto> RandomCast(SubtractiveRandom& random) const;
    /// Sends the cast and waits for its confirmation.
    void Cast(const GameApplyCreatureAbilityDto& cast);
    /// Casts at random until nobody can, and ends the turn unless the game has ended.
    void PlayTurn(SubtractiveRandom& random);
    /// Plays every turn of its own until the game ends. The opponent must move without help: see `InstantTimings`.
    void PlayToEnd(SubtractiveRandom& random);

    /// What has been heard since the last `Start`.
    struct News
    {
        std::vector<RoomStateEventType> Events;
        std::vector<std::optional<RoomCurrentDto>> Rooms;
        std::deque<ServerErrorDto> Errors;
        int Casts = 0;
        bool WasKicked = false;
        bool HasEnded = false;
        std::optional<RoomStateActionRecieveReward> Reward;
    } Heard;

    /// For a test that subscribes to more: raised with each new in-room client, on the hub's thread.
    Event<Sdk::IGameClientService&> OnGame;

private:
    void Post(std::function<void()> work);
    void Attach(std::shared_ptr<Sdk::IGameClientService> game);
    ServerBundleNodeDto Node() const;

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _inbox;
    std::weak_ptr<Sdk::IGameClientService> _attached;
    /// Last but one, since its threads use what is above.
    Sdk::GameClientManager _client;
    std::shared_ptr<Sdk::IGameClientService> _game;
};

} // namespace Brackenvow::Testing
