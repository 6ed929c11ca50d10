/*
 * Runs one game, driven by the players' requests and by a single deadline that the owner polls
 * through `Deadline` and answers with `OnDeadline`. `Join` fills the seats, and `BeginIfReady`
 * takes the fees and starts the battle once both are ready. After that, casts, passes and
 * time-outs change the battle first and are then broadcast. A seat's `Person` decides who gets
 * messages, who is settled and whether the room is over, so an ending must settle a seat before it
 * clears that pointer. Seats are never removed, only handed to the computer or emptied.
 */
#include "stand-in/node/Room.h"

#include "base/TextFormat.h"
#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Draws.h"
#include "stand-in/Refusal.h"
#include "stand-in/node/ComputerPlayer.h"

namespace Brackenvow::StandIn
{

namespace
{

constexpr int SeatCount = 2;

// Phases with no range take no time. An ability with one melee and one ranged phase and 2 loops
// takes 2 × (`MeleePhase` + `RangedPhase`).
TimeSpan TimeToShow(const RoomPlayerCreatureAbilitySnapshotDto& ability, const Timings& timings)
{
    TimeSpan loop{};
    for (const AbilityPhaseDto& phase : *ability.Phases)
    {
        if (phase.RangeType != AbilityRangeType::None)
            loop += phase.RangeType == AbilityRangeType::Melee ? timings.MeleePhase : timings.RangedPhase;
    }
    return loop * ability.Loops;
}

} // namespace

// `_random` is declared before `_battle`, so the room takes the first number from the realm's
// generator and the battle the second. Swapping the members would change both seeds.
Room::Room(Realm& realm, const Timings& timings, Matchup matchup, EndingHandler onEnding)
    : _realm(realm), _timings(timings), _matchup(matchup), _onEnding(std::move(onEnding)), _random(realm.Random.Next()),
      _battle({.Id = NewGuid(), .Type = matchup.Type, .CreatedAt = realm.Time.UtcNow(), .MaxPlayers = SeatCount},
              realm.Random.Next())
{}

// This also holds for a room that nobody has joined yet, because `none_of` is true for an empty
// list.
bool Room::IsOver() const
{
    return std::ranges::none_of(_seats, [](const Seat& seat) { return seat.Person != nullptr; });
}

// A dropped connection is still returned, since `Drop` leaves it in the seat. A seat that the
// computer has taken over gives null.
LinePtr Room::LineOf(const std::string& userId) const
{
    const auto seat = std::ranges::find(_seats, userId, &Seat::UserId);
    return seat == _seats.end() ? nullptr : seat->Person;
}

std::vector<std::string> Room::PlayerIds() const
{
    std::vector<std::string> ids;
    for (const Seat& seat : _seats)
        ids.push_back(seat.UserId());
    return ids;
}

RoomCurrentDto Room::Describe(const std::string& userId) const
{
    using enum PlayerState;
    // The user must have a seat here, because the result of the search is used directly.
    const bool isReady = std::ranges::find(_seats, userId, &Seat::UserId)->IsReady;
    RoomCurrentDto current{.RoomId = _battle.Rules().Snapshot()->Id};
    current.SetPlayerState(HasBegun() ? InGame : isReady ? InRoomAndReadyToStart : InRoom);
    return current;
}

// A null `line` means the computer, whose seat is ready at once. The seat copies what it needs
// from the party before the battle takes the party over by move.
void Room::Join(Party party, LinePtr line)
{
    _seats.push_back({party.State, party.Computer, line, /*IsReady=*/!line});
    _battle.Join(std::move(party));
    _lastJoin = _realm.Time.UtcNow();
    if (line)
        line->SendCurrentRoom(Describe(line->UserId));

    // The nested call fills the second seat, so it cannot recurse again. It also does the
    // broadcast and the start for both, which is why this call returns straight after it.
    if (WantsOpponent() && !_matchup.IsBetweenPlayers())
        return Join(MakeOpponent(_realm, _matchup, FirstComer()), nullptr);
    Broadcast(WholeState(RoomStateEventType::UserJoined));
    BeginIfReady();
}

void Room::Rejoin(LinePtr line)
{
    // The old connection is told that it has no room, unless the player rejoins on the very same
    // one.
    if (const LinePtr old = std::exchange(SeatOf(line->UserId).Person, line); old != line)
        old->SendCurrentRoom(std::nullopt);
    // Resuming comes before the messages, so the states they carry are captured after the turn's
    // start has been moved.
    if (_absence && _absence->UserId == line->UserId)
        Resume();
    line->SendCurrentRoom(Describe(line->UserId));
    line->SendState(WholeState(RoomStateEventType::SyncState));
    // To the client this may have been a turn change: see BroadcastTurn.
    if (HasBegun())
        line->SendState(Bundle(RoomStateEventType::SyncState));
}

void Room::Drop(const LinePtr& line)
{
    const auto seat = std::ranges::find(_seats, line, &Seat::Person);
    const auto people = std::ranges::count_if(_seats, [](const Seat& each) { return each.Person != nullptr; });
    // The game pauses only for the last person in a game that has begun. With two people it runs
    // on under its normal deadlines. A connection already replaced by `Rejoin` matches no seat and
    // is ignored.
    if (seat == _seats.end() || people != 1 || !HasBegun() || _absence)
        return;
    _absence.emplace(Absence{.UserId = seat->UserId(),
                             .Since = _realm.Time.UtcNow(),
                             .Side = CaptureState(*FindPlayer(_battle.Rules(), seat->UserId()))});
}

void Room::GiveUpOnAfterRestart(const std::string& userId)
{
    const bool isRejoinedAfterRestart = _matchup.Type != GameRoomType::Pve && _matchup.Type != GameRoomType::Tutorial;
    if (_absence && _absence->UserId == userId && !isRejoinedAfterRestart)
        GiveUpOnAbsentee();
}

void Room::SetReady(const std::string& userId, bool isReady)
{
    if (HasBegun())
        throw Refusal(ErrorType::PlayerIncorrectState, "The game has begun already.");
    SeatOf(userId).IsReady = isReady;
    BeginIfReady();
}

// The battle acts first, so if it refuses the cast, neither the clocks nor the other player are
// touched.
void Room::Cast(const std::string& userId, const GameApplyCreatureAbilityDto& request)
{
    const RoomStateActionUseAbilityDto cast = _battle.Cast(userId, request);

    const DateTime now = _realm.Time.UtcNow();
    const AbilityPtr ability = FindAbility(*FindCreature(_battle.Rules(), cast.CreatureId), cast.AbilityId);
    const TimeSpan show = TimeToShow(*ability->Snapshot(), _timings);
    // Casts play one after another on the screens. With `_shownAt` at 10 s, a 3 s cast made at 8 s
    // ends at 13 s, but one made at 12 s ends at 15 s.
    _shownAt = std::max(_shownAt, now) + show;
    // The countdown gets that time back, as far as it can without showing more than a whole turn.
    const DateTime start = _battle.Rules().State()->TurnStartedAtUtc;
    // The start moves later by the show time, but not past now, and never backwards. With a start
    // at 0 s and now at 5 s, a 3 s cast moves it to 3 s and an 8 s cast to 5 s. A start at 7 s,
    // still ahead of now, stays where it is.
    _battle.MoveTurnStart(std::max(start, std::min(start + show, now)));
    LetComputerThink();

    // The bundle is captured after the clocks have moved and sent before any ending, so players
    // see the deciding cast before the result.
    RoomStateBundleDto bundle = Bundle(RoomStateEventType::UserAction);
    bundle.ActionRef = {.Action = RoomStateActionType::UseAbility, .UseAbility = cast};
    Broadcast(bundle);
    FinishIfDecided();
}

void Room::PassTurn(const std::string& userId)
{
    // The turn is checked before anything changes. Marking the player active is what sets a
    // deliberate pass apart from a time-out, which calls `EndTurn` without it.
    _battle.RequireTurn(userId);
    _battle.MarkActive();
    EndTurn();
}

void Room::Leave(const std::string& userId)
{
    Seat& seat = SeatOf(userId);
    if (!HasBegun())
    {
        // The computer takes the seat and counts as ready, so a waiting opponent may start at
        // once.
        Vacate(seat);
        return BeginIfReady();
    }
    // `Forfeit` clears the seat's connection, so it is kept here for the last message.
    const LinePtr line = seat.Person;
    Forfeit(seat);
    line->SendCurrentRoom(std::nullopt);
}

// The cases are tested in the same order of precedence as in `OnDeadline`. An absence overrides
// everything else, so no turn runs out while the game stands still. A change to one method needs
// the same change in the other.
DateTime Room::Deadline() const
{
    if (_absence)
        return _absence->Since + _timings.ReconnectGrace;
    if (!HasBegun())
        return _lastJoin + (WantsOpponent() ? _timings.OpponentSearch : _timings.GettingReady);
    if (ForwardSeat().Computer)
        return _computerMovesAt;

    // A player who let an earlier turn lapse gets the other turn length, `TurnAfterInactivity`.
    const bool wasInactive = _battle.Rules().ForwardPlayerRef()->InactiveTurns() > 0;
    return _battle.Rules().State()->TurnStartedAtUtc + (wasInactive ? _timings.TurnAfterInactivity : _timings.Turn) +
           _timings.TurnGrace;
}

void Room::OnDeadline()
{
    if (_absence)
        return GiveUpOnAbsentee();
    if (WantsOpponent())
        return Join(MakeOpponent(_realm, _matchup, FirstComer()), nullptr);
    if (HasBegun())
        return ForwardSeat().Computer ? PlayComputer() : OnTurnTimeOut();

    // A seat that is not ready always has a person, since the computer's are ready from the start,
    // so `Vacate` has somebody to tell. If this empties every seat, `CollectFees` keeps the game
    // from beginning.
    for (Seat& seat : _seats)
    {
        if (!seat.IsReady)
            Vacate(seat);
    }
    BeginIfReady();
}

void Room::Abandon()
{
    SendAway(ErrorType::ServerError, "The node could not go on with the game.");
}

void Room::GiveWay()
{
    SendAway(ErrorType::RoomDeleted,
             "The node is full, and this game, which had not begun, has made way for a new one.");
}

/// Each hears why, and then that they have no room, on which the game goes back to the menu.
void Room::SendAway(ErrorType type, const std::string& reason)
{
    for (Seat& seat : _seats)
    {
        if (!seat.Person)
            continue;
        seat.Person->SendError(type, reason);
        Vacate(seat);
    }
}

bool Room::HasBegun() const
{
    return _battle.Rules().State()->State != GameRoomState::WaitingPlayers;
}

Room::Seat& Room::SeatOf(const std::string& userId)
{
    return *std::ranges::find(_seats, userId, &Seat::UserId);
}

const RoomPlayerSnapshotDto& Room::FirstComer() const
{
    return *FindPlayer(_battle.Rules(), _seats.front().UserId())->Snapshot();
}

const Room::Seat& Room::ForwardSeat() const
{
    const std::string& userId = _battle.Rules().State()->ForwardPlayerId;
    return *std::ranges::find(_seats, userId, &Seat::UserId);
}

/// The other player may be loading these very creatures already, so the computer takes them over.
void Room::Vacate(Seat& seat)
{
    // The seat must hold a person. Its creatures stay in the battle, and only the one who plays
    // them changes.
    std::exchange(seat.Person, nullptr)->SendCurrentRoom(std::nullopt);
    seat.Computer = BotDifficulty::Normal;
    seat.IsReady = true;
}

void Room::BeginIfReady()
{
    // The fees come last in the condition, so nobody is charged until both seats are filled and
    // ready.
    if (_seats.size() < SeatCount || !std::ranges::all_of(_seats, &Seat::IsReady) || !CollectFees())
        return;

    // Between players the first turn is drawn. Otherwise it goes to the front seat, which belongs
    // to the person who came first.
    const Seat& first = _matchup.IsBetweenPlayers() ? DrawOne(_seats, _random) : _seats.front();
    _battle.Begin(first.UserId(), _realm.Time.UtcNow());
    BroadcastTurn();
}

/// False if nobody is left to play.
bool Room::CollectFees()
{
    // Each person pays separately. If one payment is refused, the computer takes that seat, and
    // the other player still pays and plays. The error must be sent before `Vacate`, which clears
    // the connection.
    for (Seat& seat : _seats)
    {
        try
        {
            if (seat.Person)
                _realm.Accounts.Update(seat.UserId(), [&](Account& account) { PayEntry(_realm, _matchup, account); });
        }
        catch (const Refusal& refusal)
        {
            seat.Person->SendError(refusal.Type, refusal.what());
            Vacate(seat);
        }
    }
    return !IsOver();
}

// The computer goes through the same `Cast` and `PassTurn` as a person. Either one sets a new
// thinking time, so one deadline brings one move.
void Room::PlayComputer()
{
    const Seat& seat = ForwardSeat();
    if (const auto cast = ChooseCast(_battle.Rules(), *seat.Computer, _random))
        Cast(seat.UserId(), *cast);
    else
        PassTurn(seat.UserId());
}

void Room::EndTurn()
{
    // Taking the later time keeps casts that are still playing from eating into the next turn.
    _battle.EndTurn(std::max(_shownAt, _realm.Time.UtcNow()));
    BroadcastTurn();
    FinishIfDecided();
}

void Room::OnTurnTimeOut()
{
    const PlayerPtr player = _battle.Rules().ForwardPlayerRef();
    // The turn now running out is not in `InactiveTurns` yet, hence the + 1. With a limit of 3, a
    // player with 2 such turns behind them is kicked now. The tutorial never kicks.
    if (player->WasActiveThisTurn() || player->InactiveTurns() + 1 < _timings.InactiveTurnsToKick ||
        _matchup.Type == GameRoomType::Tutorial)
        return EndTurn();

    // The game is still on in this message, or the result screen would cover the notice of the kick.
    const RoomStateBundleDto kick = Bundle(RoomStateEventType::OnInactivyKick);
    // This is a copy, because `Forfeit` clears the connection in the real seat while `SendOff`
    // still needs it. The cleared seat also makes `Finish` pass over this player, so the kick is
    // the last message they get.
    Seat kicked = ForwardSeat();
    Forfeit(SeatOf(kicked.UserId()));
    SendOff(kicked, kick);
}

/// The time away is given back to the turn's countdown and to the computer, which may have been about to move.
void Room::Resume()
{
    // The time away has to be read before the absence is cleared. After 40 s away, all three
    // clocks move 40 s later, so what was left of each is unchanged.
    const TimeSpan away = _realm.Time.UtcNow() - _absence->Since;
    _absence.reset();
    _battle.MoveTurnStart(_battle.Rules().State()->TurnStartedAtUtc + away);
    _shownAt = _shownAt + away;
    _computerMovesAt = _computerMovesAt + away;
}

/// Nobody hears the ending now, but it is kept for the player, who may yet come back to ask.
void Room::GiveUpOnAbsentee()
{
    Seat& seat = SeatOf(_absence->UserId);
    // The absence must still be set here, because `SettleSeat` takes the side's wounds from it.
    RoomStateActionRecieveReward reward = SettleSeat(seat, Outcome::Forfeited);
    reward.WonPlayerId = _battle.OpponentOf(seat.UserId())->Snapshot()->UserId;
    _battle.Finish();
    RoomStateBundleDto ending = Bundle(RoomStateEventType::End);
    ending.ActionRef = {.Action = RoomStateActionType::RecieveReward, .RecieveRewards = std::vector{std::move(reward)}};
    SendOff(seat, ending);
}

void Room::Forfeit(Seat& loser)
{
    // The loser is settled while still seated. Clearing the connection next keeps them out of the
    // broadcast and keeps `Finish` from settling them a second time.
    SettleSeat(loser, Outcome::Forfeited);
    loser.Person = nullptr;
    Broadcast(Bundle(RoomStateEventType::UserLeft));
    Finish(_battle.OpponentOf(loser.UserId())->Snapshot()->UserId);
}

void Room::FinishIfDecided()
{
    if (const PlayerPtr winner = _battle.Winner())
        Finish(winner->Snapshot()->UserId);
}

void Room::Finish(const std::string& winnerId)
{
    // There are two passes because the ending lists the rewards of everyone, so all must be
    // settled before the first is sent. `SendOff` then clears the connections that the first pass
    // relies on.
    std::vector<RoomStateActionRecieveReward> rewards;
    for (const Seat& seat : _seats)
    {
        if (!seat.Person)
            continue;
        rewards.push_back(SettleSeat(seat, seat.UserId() == winnerId ? Outcome::Won : Outcome::Lost));
        rewards.back().WonPlayerId = winnerId;
    }

    _battle.Finish();
    RoomStateBundleDto ending = Bundle(RoomStateEventType::End);
    ending.ActionRef = {.Action = RoomStateActionType::RecieveReward, .RecieveRewards = std::move(rewards)};
    for (Seat& seat : _seats)
    {
        if (seat.Person)
            SendOff(seat, ending);
    }
}

RoomStateActionRecieveReward Room::SettleSeat(const Seat& seat, Outcome outcome)
{
    // One who went away loses with the wounds of that moment.
    const bool isAway = _absence && _absence->UserId == seat.UserId();
    return Settle(_realm, _matchup, outcome, seat.Entry,
                  isAway ? _absence->Side : CaptureState(*FindPlayer(_battle.Rules(), seat.UserId())));
}

// The factor runs from 0.5 up to 1.5, so a `Thinking` of 2 s gives between 1 s and 3 s, counted
// from when the last cast has been shown. `_shownAt` must therefore be up to date first. On a
// person's turn the result goes unused.
void Room::LetComputerThink()
{
    const TimeSpan thinking = FromSeconds(TotalSeconds(_timings.Thinking) * (0.5 + _random.NextDouble()));
    _computerMovesAt = std::max(_shownAt, _realm.Time.UtcNow()) + thinking;
}

RoomStateBundleDto Room::Bundle(RoomStateEventType event) const
{
    return {.EventType = event, .State = _battle.Capture()};
}

// The snapshot's fixed facts are added only when somebody joins or rejoins. Later bundles carry
// just the state.
RoomStateBundleDto Room::WholeState(RoomStateEventType event) const
{
    RoomStateBundleDto bundle = Bundle(event);
    bundle.Snapshot = _battle.Rules().Snapshot();
    return bundle;
}

void Room::Broadcast(const RoomStateBundleDto& bundle)
{
    for (const Seat& seat : _seats)
    {
        if (seat.Person)
            seat.Person->SendState(bundle);
    }
}

void Room::BroadcastTurn()
{
    LetComputerThink();
    // The record holds the values after the ticks, which the battle's creatures take as final. A client's room model
    // ticks once more on top of any record that changes the turn, so the same record follows to put it right.
    const RoomStateBundleDto bundle = Bundle(RoomStateEventType::SyncState);
    Broadcast(bundle);
    Broadcast(bundle);
}

void Room::SendOff(Seat& seat, const RoomStateBundleDto& ending)
{
    // The seat is emptied even if the connection has closed, and the handler gets the ending
    // either way.
    if (const LinePtr line = std::exchange(seat.Person, nullptr); line->IsOpen())
        line->SendState(ending);
    _onEnding(seat.UserId(), ending);
}

} // namespace Brackenvow::StandIn
