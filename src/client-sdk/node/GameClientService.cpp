/*
 * Carries one battle room's traffic over a hub connection: commands go out encoded, and state
 * messages come in on the hub thread. Each state message is decoded and checked for size there,
 * then applied as one unit, through the state dispatcher if one is set. The first unit builds the
 * room model; later ones report rewards and casts before they replace the state. The room pointer
 * has no lock, so it relies on the units running one at a time.
 */
#include "client-sdk/node/GameClientService.h"

#include "client-sdk/node/HubMethods.h"
#include "client-sdk/node/HubPayload.h"
#include "client-sdk/node/SignalRWrapper.h"
#include "shared-data/rules/GamePlayDefaultRoom.h"
#include "shared-data/rules/RoomLookup.h"

#include <algorithm>

namespace Brackenvow::Sdk
{

namespace
{

constexpr std::size_t MaxListed = 64;

/// The rules pair records by searching, so lists far beyond any game's would freeze the thread that applies them.
template <class Room>
void RequirePlausibleSize(const std::shared_ptr<Room>& room)
{
    const auto require = [](std::size_t count) {
        if (count > MaxListed)
            throw PayloadError("A room state message lists more than any room can hold.");
    };
    // A missing room passes here. `Apply` rejects a missing state, while a missing snapshot is
    // handed on to the room model.
    if (!room)
        return;

    require(room->Players.size());
    std::size_t creatures = 0;
    for (const auto& player : room->Players)
    {
        for (const auto& creature : player.Creatures)
        {
            // The count runs across all players: with 40 creatures on the first, the 25th of the
            // second makes 65 and throws.
            require(++creatures);
            require(creature.Abilities.size());
            if constexpr (requires { creature.Effectors; })
                require(creature.Effectors.size());
        }
    }
}

/// Each phase lists its creatures in the room's order, whatever the order of the ids.
PhaseTargets FindTargets(const std::vector<CreaturePtr>& creatures, const PhaseTargetIds& loops)
{
    PhaseTargets targets;
    for (const auto& phases : loops)
    {
        auto& loop = targets.emplace_back();
        for (const std::vector<std::string>& ids : phases)
        {
            // With creatures A, B, C in the room, the ids C, A give A, C. Unknown ids are skipped
            // and repeated ones count once. A phase without a match stays as an empty list, so
            // phase positions still agree with the message.
            std::ranges::copy_if(creatures, std::back_inserter(loop.emplace_back()), [&](const CreaturePtr& creature) {
                return std::find(ids.begin(), ids.end(), creature->Snapshot()->Id) != ids.end();
            });
        }
    }
    return targets;
}

} // namespace

GameClientService::GameClientService(SdkContextPtr context, std::shared_ptr<SignalRWrapper> socket, UserPtr account,
                                     std::function<void()> onDisconnectFnRef, EndGameCallback onEndGame)
    : SdkService(std::move(context)), _socket(std::move(socket)), _account(std::move(account)),
      _onDisconnectFnRef(std::move(onDisconnectFnRef)), _onEndGame(std::move(onEndGame))
{}

// Needs a `shared_ptr` to own the object already; otherwise `weak_from_this` is empty and the
// handlers do nothing.
void GameClientService::Listen()
{
    const auto handle = [this](const char* method, void (GameClientService::*handler)(const Net::HubArgument&)) {
        // A strong pointer would make a cycle, since this object holds the socket whose connection
        // holds the handler. The lock keeps the object alive until the handler returns.
        const auto call = [weak = weak_from_this(), handler](const Net::HubArgument& argument) {
            if (const auto self = weak.lock())
                (*self.*handler)(argument);
        };
        _socket->Connection().On(method, call).Detach();
    };
    handle(HubMethods::UpdateState, &GameClientService::HandleState);
    handle(HubMethods::RoomError, &GameClientService::HandleError);
}

void GameClientService::UpdatePlayer(const UpdatePlayerStateDto& model)
{
    Send(HubMethods::UpdateStatus, EncodePayload(model));
}

void GameClientService::ApplyCreatureAbility(const GameApplyCreatureAbilityDto& model)
{
    Send(HubMethods::ApplyCreatureAbility, EncodePayload(model));
}

void GameClientService::NextTurn()
{
    Send(HubMethods::NextTurn, {});
}

void GameClientService::Send(const char* method, Net::HubArguments arguments)
{
    try
    {
        _socket->Connection().Send(method, std::move(arguments));
    }
    catch (const Net::NetworkError&)
    {
        // The game learns of the lost link from the connection's state, and a rejoin brings it the whole room.
    }
}

void GameClientService::HandleError(const Net::HubArgument& argument)
{
    OnRoomError.RaiseUnguarded(DecodePayload<ServerErrorDto>(argument));
}

void GameClientService::HandleState(const Net::HubArgument& argument)
{
    const std::optional<RoomStateBundleDto> bundle = DecodePayload<RoomStateBundleDto>(argument);
    if (!bundle)
        return _context->Logger.OnLogError("RoomStateBundle is null.", HubMethods::UpdateState);
    // Checked on the hub thread, before the unit is queued, so an oversized message never reaches
    // the room's thread.
    RequirePlausibleSize(bundle->Snapshot);
    RequirePlausibleSize(bundle->State);

    // Without a subscriber the kick neither raises the event nor disconnects here. Either way the
    // state that came with it is still passed on below.
    if (bundle->EventType == RoomStateEventType::OnInactivyKick && OnGameInactivyKick.HasSubscribers())
    {
        OnGameInactivyKick.RaiseUnguarded();
        Log::Guard(_onDisconnectFnRef);
    }

    // The unit takes its own copy of the bundle and a share of this object, because a cancelled
    // dispatcher may return before the unit has run.
    if (const StateDispatcher dispatch = _stateDispatcher.Get())
        dispatch([self = shared_from_this(), state = *bundle] { self->Apply(state); }, _socket->Token());
    else
        Apply(*bundle);

    // The dispatcher normally returns only after the unit has run, so the final state and the
    // reward come before the disconnection.
    if (bundle->EventType == RoomStateEventType::End)
        _onDisconnectFnRef();
}

void GameClientService::Apply(const RoomStateBundleDto& bundle)
{
    if (!bundle.State)
        throw PayloadError("A room state message has no state.");

    // The model is given the subscribers of this moment, so later ones are not heard. A first
    // message reports neither reward nor cast, even if the game in it is already over.
    if (!_room)
    {
        _room = std::make_shared<GamePlayDefaultRoom>(
            OnGamePlayRoomInit.CurrentSubscribers(), OnChangeForwardPlayerRef.CurrentSubscribers(),
            OnChangeRoomState.CurrentSubscribers(), OnRoomEvent.CurrentSubscribers());
    }
    else
    {
        if (bundle.State->State == GameRoomState::AfterGame)
            Log::Guard([&] { _onEndGame(FindReward(bundle)); });

        const std::optional<RoomStateActionDto>& action = bundle.ActionRef;
        if (bundle.EventType == RoomStateEventType::UserAction && action &&
            action->Action == RoomStateActionType::UseAbility && action->UseAbility)
            ReportCast(*action->UseAbility);
    }
    // Comes last because `ReportCast` looks up the caster and targets in the room as it was before
    // the cast.
    _room->SetState(bundle.Snapshot, bundle.State, bundle.EventType);
}

// None without an account, without a reward list, or when no entry has the account's id. The end
// of the game is reported in each case.
std::optional<RoomStateActionRecieveReward> GameClientService::FindReward(const RoomStateBundleDto& bundle) const
{
    if (!_account || !bundle.ActionRef || !bundle.ActionRef->RecieveRewards)
        return std::nullopt;

    const auto& rewards = *bundle.ActionRef->RecieveRewards;
    const auto own = std::ranges::find(rewards, _account->Id, &RoomStateActionRecieveReward::PlayerId);
    return own == rewards.end() ? std::nullopt : std::optional(*own);
}

void GameClientService::ReportCast(const RoomStateActionUseAbilityDto& cast)
{
    // An unknown caster drops only the cast event; the new state is still applied.
    const CreaturePtr caster = FindCreature(*_room, cast.CreatureId);
    if (!caster)
        return;

    OnUseCreatureAbility.RaiseUnguarded(caster,
                                        FindTargets(AllCreatures(*_room), cast.PhaseTargets.value_or(PhaseTargetIds())),
                                        FindAbility(*caster, cast.AbilityId), cast.RandomSalt);
}

} // namespace Brackenvow::Sdk
