#pragma once

#include "stand-in/Timings.h"
#include "stand-in/node/Battle.h"
#include "stand-in/node/Line.h"
#include "stand-in/node/Settlement.h"

namespace Brackenvow::StandIn
{

/// One game, from its first player's arrival to its last message: the seats, the deadlines and what each player is
/// told. The node owns it and drops it when it is over. A player's request that is not allowed throws a Refusal.
class Room
{
public:
    /// Takes a copy of each player's last message, which they may not get to hear.
    using EndingHandler = std::function<void(const std::string& userId, RoomStateBundleDto ending)>;

    Room(Realm& realm, const Timings& timings, Matchup matchup, EndingHandler onEnding);

    GameRoomType Type() const { return _matchup.Type; }
    bool WantsOpponent() const { return _seats.size() == 1 && !IsOver(); }
    /// Nobody is left in it but the computer.
    bool IsOver() const;
    /// Its players have all been ready, and have paid.
    bool HasBegun() const;

    /// The connection on which that player last joined; null if they are not in this room.
    LinePtr LineOf(const std::string& userId) const;
    /// Everyone who has had a seat, the computer too.
    std::vector<std::string> PlayerIds() const;
    RoomCurrentDto Describe(const std::string& userId) const;
    std::shared_ptr<const RoomStateDto> Capture() const { return _battle.Capture(); }

    void Join(Party party, LinePtr line);
    void Rejoin(LinePtr line);
    /// That player's connection has gone. Where nobody else plays, the game stands still until they are back.
    void Drop(const LinePtr& line);
    /// The game has been started afresh by that player, who is away from this game and will not be back: a new run
    /// of the game keeps a record to rejoin a versus battle or a daily mission, but none of a chapter's mission or of
    /// the tutorial. Then the game is lost now, as it stood when they left.
    void GiveUpOnAfterRestart(const std::string& userId);
    void SetReady(const std::string& userId, bool isReady);
    void Cast(const std::string& userId, const GameApplyCreatureAbilityDto& request);
    void PassTurn(const std::string& userId);
    /// Loses a game that has begun, and costs nothing before that.
    void Leave(const std::string& userId);

    /// When `OnDeadline` is next due.
    DateTime Deadline() const;
    void OnDeadline();

    /// Sends everybody away after a failure of the node's own. Nobody wins or loses.
    void Abandon();
    /// Sends everybody away from a game that has not begun, for a new room that the full node has no slot for.
    void GiveWay();

private:
    void SendAway(ErrorType type, const std::string& reason);

    /// The side's creatures are the battle's; a seat keeps only what it must settle against.
    struct Seat
    {
        const std::string& UserId() const { return Entry.UserId; }

        /// As the side came in.
        RoomPlayerStateDto Entry;
        /// How well the computer plays this side; none for a person's.
        std::optional<BotDifficulty> Computer;
        /// Null for the computer, and once the player is out.
        LinePtr Person;
        bool IsReady = false;
    };

    /// The only player of a game that has begun is away. Should they not come back, their side loses as it stood.
    struct Absence
    {
        std::string UserId;
        DateTime Since;
        RoomPlayerStateDto Side;
    };

    Seat& SeatOf(const std::string& userId);
    const Seat& ForwardSeat() const;
    const RoomPlayerSnapshotDto& FirstComer() const;

    void Vacate(Seat& seat);
    void BeginIfReady();
    bool CollectFees();
    void PlayComputer();
    void EndTurn();
    void OnTurnTimeOut();
    void Resume();
    void GiveUpOnAbsentee();
    void Forfeit(Seat& loser);
    void FinishIfDecided();
    void Finish(const std::string& winnerId);
    RoomStateActionRecieveReward SettleSeat(const Seat& seat, Outcome outcome);
    void LetComputerThink();

    RoomStateBundleDto Bundle(RoomStateEventType event) const;
    RoomStateBundleDto WholeState(RoomStateEventType event) const;
    void Broadcast(const RoomStateBundleDto& bundle);
    void BroadcastTurn();
    void SendOff(Seat& seat, const RoomStateBundleDto& ending);

    Realm& _realm;
    const Timings& _timings;
    const Matchup _matchup;
    const EndingHandler _onEnding;
    SubtractiveRandom _random;
    Battle _battle;
    std::vector<Seat> _seats;
    DateTime _lastJoin;
    /// When the players' screens should have caught up with the casts so far.
    DateTime _shownAt;
    DateTime _computerMovesAt;
    std::optional<Absence> _absence;
};

} // namespace Brackenvow::StandIn
