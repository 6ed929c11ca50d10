/*
 * Queues a room client's events for the main thread and passes calls on to that client. Until
 * `Initialize` has run, and again after `Dispose`, the calls do nothing and the getters give null
 * or none. `Initialize` may be repeated, since it first lets go of the earlier client.
 */
#include "game/services/node/GameClientService.h"

#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"

namespace Brackenvow::SDKWrappers
{

template <class... Args>
void GameClientService::Relay(const Event<Args...>& source, Event<Args...> GameClientService::* target)
{
    // The handler holds a weak pointer, because a strong one would make the client own the wrapper
    // that owns the client. `lock` runs when the event arrives, so a queued event keeps the
    // wrapper alive until it is raised.
    _relays += source.Subscribe([wrapper = weak_from_this(), target](Args... args) {
        CorvaneCoroutineDispatcher::Enqueue([self = wrapper.lock(), target, args...] {
            if (self)
                ((*self).*target).Raise(args...);
        });
    });
}

void GameClientService::Initialize(std::shared_ptr<Sdk::IGameClientService> clientService)
{
    Dispose();
    _clientService = std::move(clientService);

    Relay(_clientService->OnGamePlayRoomInit, &GameClientService::OnGamePlayRoomInit);
    Relay(_clientService->OnChangeRoomState, &GameClientService::OnChangeRoomState);
    Relay(_clientService->OnRoomError, &GameClientService::OnRoomError);
    Relay(_clientService->OnRoomEvent, &GameClientService::OnRoomEvent);
    Relay(_clientService->OnGameInactivyKick, &GameClientService::OnGameInactivtyKick);
    Relay(_clientService->OnChangeForwardPlayerRef, &GameClientService::OnChangeForwardPlayerRef);
    Relay(_clientService->OnUseCreatureAbility, &GameClientService::OnUseCreatureAbility);
    _clientService->SetStateDispatcher(CorvaneCoroutineDispatcher::EnqueueAndWait);
}

void GameClientService::Dispose()
{
    // Unsubscribes while the client is still held, since letting go of it may destroy the events.
    _relays.Clear();
    _clientService = nullptr;
}

std::optional<std::string> GameClientService::Id() const
{
    return _clientService ? _clientService->Id() : std::nullopt;
}

std::shared_ptr<IGamePlayRoom> GameClientService::Room() const
{
    return _clientService ? _clientService->GamePlayRoom() : nullptr;
}

void GameClientService::UpdatePlayer(const UpdatePlayerStateDto& model)
{
    if (_clientService)
        _clientService->UpdatePlayer(model);
}

void GameClientService::ApplyCreatureAbility(const GameApplyCreatureAbilityDto& model)
{
    if (_clientService)
        _clientService->ApplyCreatureAbility(model);
}

void GameClientService::NextTurn()
{
    if (_clientService)
        _clientService->NextTurn();
}

} // namespace Brackenvow::SDKWrappers
