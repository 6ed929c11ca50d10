/*
 * Plays the game through the SDK as one signed-in client. Callbacks from the SDK are queued by
 * Post, and Await runs them on the test's thread until its condition holds; nearly every other
 * method sends a request and then awaits its effect in Heard or in the room. Start or Rejoin must
 * come first, since they wait until Attach has supplied _game. On top of these, RandomCast, Cast,
 * PlayTurn and PlayToEnd play whole games from a seeded random source.
 */
#include "support/backend/TestPlayer.h"

#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Draws.h"
#include "stand-in/node/Targeting.h"

#include <algorithm>

namespace Brackenvow::Testing
{

namespace
{

using StandIn::DrawOne;
using StandIn::Targeting;

TargetList SelectAtRandom(const Targeting& targeting, SubtractiveRandom& random)
{
    TargetList targets = targeting.How == Targeting::Choice::Everyone ? targeting.Pool : TargetList();
    if (targeting.How == Targeting::Choice::Drawn)
    {
        // Each draw is from the whole pool, so a creature can be hit more than once.
        while (targets.size() < targeting.Count)
            targets.push_back(DrawOne(targeting.Pool, random));
    }
    else if (targeting.How == Targeting::Choice::Picked)
    {
        // Taunters go in first and use up places: with a Count of 3 and one taunter, two others
        // are added. The count below keeps a taunter from being picked twice, and a small pool
        // gives fewer targets.
        targets = targeting.Taunters;
        for (IGamePlayCreature* creature : StandIn::DrawSome(targeting.Pool, targeting.Pool.size(), random))
        {
            if (targets.size() < targeting.Count && std::ranges::count(targets, creature) == 0)
                targets.push_back(creature);
        }
    }
    return targets;
}

} // namespace

TestPlayer::TestPlayer(const Sdk::GameClientConfig& config, const std::string& device)
{
    _client.Vars().Configure(config);
    Get(_client.UserService()->SignIn({.DeviceHash = device}));

    Sdk::INodeManager& node = *_client.NodeManager();
    const auto onState = [this, &node](HubConnectionState state, const CancellationToken&) {
        // Connected can be reported again for a client that is already attached; subscribing twice
        // would count its events twice.
        if (state == HubConnectionState::Connected && node.Game() != _attached.lock())
            Attach(node.Game());
    };
    const auto onEnd = [this](const auto& reward) {
        Heard.HasEnded = true;
        Heard.Reward = reward;
    };
    node.OnChangeNodeConnectionState.Subscribe(onState).Detach();
    node.OnEndGame.Subscribe(onEnd).Detach();
    node.OnChangeRoom.Subscribe([this](auto room) { Post([this, room] { Heard.Rooms.push_back(room); }); }).Detach();
    node.OnRoomError.Subscribe([this](auto error) { Post([this, error] { Heard.Errors.push_back(*error); }); })
        .Detach();
}

void TestPlayer::Start(StartGameDto request)
{
    if (!request.CreatureIds)
    {
        // The mode holds only while the creatures are fetched, and is cleared right after.
        _client.Vars().SetTutorialMode(request.Type == GameRoomType::Tutorial);
        request.CreatureIds.emplace();
        for (const AccountCreatureDto& creature : Creatures())
        {
            if (request.CreatureIds->size() < 3)
                request.CreatureIds->push_back(creature.CreatureId);
        }
        _client.Vars().SetTutorialMode(false);
    }

    // The order matters: the old connection goes first, then what it left in the inbox, so that
    // old news does not land in the fresh Heard.
    Disconnect();
    {
        const std::lock_guard lock(_mutex);
        _inbox.clear();
    }
    // Without this the wait at the end would be satisfied by the previous game.
    _game = nullptr;
    Heard = {};
    const ServerBundleNodeDto node = Node();
    if (!_client.NodeManager()->StartGame(node.IpAddress, node.Port, request))
        throw std::runtime_error("Could not connect to the node.");
    Await([this] { return _game != nullptr; });
}

void TestPlayer::Rejoin()
{
    // If the manager still has its client, _game stays and the wait below ends at once. Otherwise
    // Attach has to supply a new one.
    if (!_client.NodeManager()->Game())
        _game = nullptr;
    const ServerBundleNodeDto node = Node();
    _client.NodeManager()->TryToReconnect(node.IpAddress, node.Port);
    Await([this] { return _game != nullptr; });
}

void TestPlayer::GetReady()
{
    // The room is null until the first state, so that is tested before the players.
    Await([this] { return Room() && Room()->Players().size() == 2; });
    _game->UpdatePlayer({.ReadyForGame = true});
}

void TestPlayer::Await(const std::function<bool()>& condition)
{
    while (!condition())
    {
        std::unique_lock lock(_mutex);
        // The limit is a minute of real time without any work, and starts again after each piece.
        if (!_posted.wait_for(lock, std::chrono::seconds(60), [this] { return !_inbox.empty(); }))
            throw std::runtime_error("The node has gone quiet. " +
                                     (Heard.Errors.empty() ? "" : Heard.Errors.back().Message));
        const std::function<void()> work = std::move(_inbox.front());
        _inbox.pop_front();
        // The work runs unlocked, so that the hub's thread can go on posting, and work that itself
        // posts does not deadlock.
        lock.unlock();
        work();
    }
}

void TestPlayer::AwaitTurn(int turn)
{
    // The second record of a turn undoes the ticks that the room model ran on top of the first.
    const auto hasCome = [&] { return Room() && Room()->State()->Turn >= turn; };
    // A turn that has already come is not waited for again, not even for its second record.
    if (hasCome())
        return;
    Await(hasCome);
    // Counted only once the turn has come, so that the next wait needs an event newer than that.
    const std::size_t heard = Heard.Events.size();
    Await([&] { return Heard.Events.size() > heard; });
}

void TestPlayer::Drain()
{
    // A cast of nothing is always refused, and the node answers in order.
    const std::size_t heard = Heard.Errors.size();
    _game->ApplyCreatureAbility({});
    Await([&] { return Heard.Errors.size() > heard; });
    // The refusal was provoked here, so it is removed before AwaitError or Cast can take it for a
    // real one.
    Heard.Errors.pop_back();
}

// Hands out the oldest error and leaves later ones for the next call.
ServerErrorDto TestPlayer::AwaitError()
{
    Await([this] { return !Heard.Errors.empty(); });
    const ServerErrorDto error = Heard.Errors.front();
    Heard.Errors.pop_front();
    return error;
}

bool TestPlayer::IsMyTurn() const
{
    return Room() && Room()->State()->State == GameRoomState::InGame && Room()->State()->ForwardPlayerId == Id();
}

std::optional<GameApplyCreatureAbilityDto> TestPlayer::RandomCast(SubtractiveRandom& random) const
{
    // The SDK's model goes on naming the first taunter when another has taken over, so this is built afresh.
    const auto state = std::make_shared<RoomStateDto>(*Room()->State());
    // The state was copied above so that clearing this leaves the live room alone.
    state->ForwardPlayerId = {};
    const auto room = std::make_shared<GamePlayDefaultRoom>();
    room->SetState(Room()->Snapshot(), state);

    std::vector<CreaturePtr> casters = FindPlayer(*room, Id())->Creatures();
    std::erase_if(casters, [](const CreaturePtr& creature) { return !creature->IsAvailable(); });
    // No cast is offered once either player is dead, even if creatures could still act. PlayTurn
    // relies on this to stop.
    if (casters.empty() || !std::ranges::all_of(room->Players(), &IGamePlayPlayer::IsAlive))
        return std::nullopt;

    const CreaturePtr caster = DrawOne(casters, random);
    std::vector<AbilityPtr> abilities = caster->Abilities();
    std::erase_if(abilities, [](const AbilityPtr& ability) { return !ability->IsAvailable(); });
    const auto ability = DrawOne(abilities, random)->Snapshot();

    // One list for each loop, and in it one selection for each phase: 2 loops of 3 phases make 2
    // lists of 3.
    CastTargets targets(static_cast<std::size_t>(ability->Loops));
    for (auto& loop : targets)
    {
        for (const AbilityPhaseDto& phase : *ability->Phases)
            loop.push_back(SelectAtRandom(Targeting(*room, phase, *caster), random));
    }
    return {{room->State()->RandomSalt, caster->Snapshot()->Id, StandIn::IdsOf(targets), ability->Id}};
}

void TestPlayer::Cast(const GameApplyCreatureAbilityDto& cast)
{
    // Counted before sending, so that only a new confirmation ends the wait.
    const int casts = Heard.Casts;
    _game->ApplyCreatureAbility(cast);
    Await([&] { return Heard.Casts > casts || !Heard.Errors.empty(); });
    // An error still unread from earlier also ends up here, so expected errors must be taken with
    // AwaitError beforehand.
    if (!Heard.Errors.empty())
        throw std::runtime_error(cast.AbilityId + " was refused: " + Heard.Errors.back().Message);
}

void TestPlayer::PlayTurn(SubtractiveRandom& random)
{
    // Each cast is confirmed before the next is drawn, so the choice always rests on the updated
    // room.
    while (const auto cast = RandomCast(random))
        Cast(*cast);
    // With a player dead there is no next turn to ask for, only the end of the game to wait for.
    if (!std::ranges::all_of(Room()->Players(), &IGamePlayPlayer::IsAlive))
        return Await([this] { return Heard.HasEnded; });
    _game->NextTurn();
    // The room changes only inside Await, so Turn is still the number of the turn just ended.
    AwaitTurn(Room()->State()->Turn + 1);
}

void TestPlayer::PlayToEnd(SubtractiveRandom& random)
{
    AwaitTurn(1);
    while (!Heard.HasEnded)
    {
        if (IsMyTurn())
        {
            PlayTurn(random);
            continue;
        }
        // The same two waits as in AwaitTurn, but the game may end during the opponent's turn, and
        // then neither a new turn nor another event need come.
        const int turn = Room()->State()->Turn;
        Await([&] { return Heard.HasEnded || Room()->State()->Turn > turn; });
        const std::size_t heard = Heard.Events.size();
        Await([&] { return Heard.HasEnded || Heard.Events.size() > heard; });
    }
}

void TestPlayer::Post(std::function<void()> work)
{
    const std::lock_guard lock(_mutex);
    _inbox.push_back(std::move(work));
    _posted.notify_one();
}

void TestPlayer::Attach(std::shared_ptr<Sdk::IGameClientService> game)
{
    // A weak pointer is enough to recognise the client, and does not keep it alive.
    _attached = game;
    // Changes to the room's state go through the inbox too, which is why the room stands still
    // outside Await.
    game->SetStateDispatcher([this](std::function<void()> unit, const CancellationToken&) { Post(std::move(unit)); });
    game->OnRoomEvent.Subscribe([this](RoomStateEventType event) { Heard.Events.push_back(event); }).Detach();
    game->OnUseCreatureAbility.Subscribe([this](auto&&...) { ++Heard.Casts; }).Detach();
    game->OnGameInactivyKick.Subscribe([this] { Post([this] { Heard.WasKicked = true; }); }).Detach();
    // Raised before _game is posted, so a test's own subscriptions are in place by the time Start
    // or Rejoin returns.
    OnGame.Raise(*game);
    Post([this, game] { _game = game; });
}

ServerBundleNodeDto TestPlayer::Node() const
{
    // The first node listed is the one used, and the list is fetched anew for each call.
    return Get(_client.NodeManager()->GetServerState()).Nodes.at(0);
}

} // namespace Brackenvow::Testing
