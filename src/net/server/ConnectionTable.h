#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Brackenvow::Net
{

/// The connections of one server: how many there are, and of each peer address; which of them a newcomer may displace;
/// how much their unsent answers and messages and unfinished requests hold; and when each must end. Its server owns it,
/// and only the server's thread may call it.
///
/// A newcomer may displace a connection that asks nothing of the server now: one that has not sent a whole request, or
/// whose client does not read its answer, or a WebSocket that has sent nothing but keep-alives lately and is not in
/// use.
class ConnectionTable
{
public:
    using Id = std::uint64_t;

    struct Limits
    {
        std::size_t Total = 0;
        std::size_t PerAddress = 0;
        /// Of the answers that connections have not yet sent and of what they have read and not yet worked off, all
        /// told; and, apart, of what WebSockets have yet to send.
        std::size_t HeldBytes = 0;
    };

    /// What a connection that may be displaced is doing. Those being closed give way first; the others give way in the
    /// order of `Since`, whatever their kind, so that a newcomer's own connection, which has waited least, is the last
    /// to go.
    enum class Lull
    {
        /// It has been answered and is being closed. Since its answer began.
        Closing,
        /// Its client does not read its answer. Since it last read some.
        Stalled,
        /// It has yet to send its first request whole. Since it connected.
        Unproven,
        /// Kept alive, it has yet to send its next request whole. Since its last answer began.
        Resting,
        /// A WebSocket whose peer has sent nothing but keep-alives. Since it last sent more.
        Quiet,
    };

    struct Standing
    {
        Lull Kind = Lull::Unproven;
        TimeSpan Since{};
    };

    /// `arm` is told of each deadline that falls before any it has been told of since it last rang.
    ConnectionTable(Limits limits, std::function<void(TimeSpan)> arm);

    /// Cuts the first to give way, of `address` if it is at its bound and of any address if the table is full. False
    /// if a newcomer must be refused for want of one. Without an address, only the total bounds it.
    bool MakeRoom(const std::optional<std::string>& address);

    /// `cut` ends the connection at once. It is called only after the table has forgotten the connection, but for what
    /// it held of what it had read: that is still in memory until the connection is removed, when its owner has let it
    /// go, and counts towards twice the bound until then.
    Id Add(std::optional<std::string> address, std::function<void()> cut);
    /// What is not there is left alone.
    void Remove(Id id);
    void SetCut(Id id, std::function<void()> cut);

    /// None for a connection that is busy with a request, or that carries a WebSocket which may not give way.
    void SetStanding(Id id, std::optional<Standing> standing);
    /// Asked of a quiet connection before it gives way: while it says so, it is passed over, and has no standing until
    /// it is given one again.
    void SetInUse(Id id, std::function<bool()> isInUse);
    /// What the connection's answer holds that is its own, until it has been sent. Past the bound in all, the others
    /// whose answers have stalled longest are cut until it holds again, or until none is left to cut.
    void Pin(Id id, std::size_t bytes);
    /// What the connection has read and not yet worked off. Each time it grows while all are past the bound, or while
    /// they and what the cut ones still hold are past twice the bound, the one that holds the most is cut, this one if
    /// it is that one.
    void Hold(Id id, std::size_t bytes);
    /// Room for `more` than it holds of what it reads, counted at once if it is granted: within the bound, or past it
    /// when another holds more than this one would, which is cut for it, if the room that leaves is not taken by those
    /// waiting before. Otherwise it is not read on: it waits, cut at `deadline`, until the room is there, longest
    /// waiting first, and `granted` is told. So a peer cannot have the server read what it would throw away, again and
    /// again. One that would hold more than the bound itself is cut at once.
    bool Reserve(Id id, std::size_t more, std::optional<TimeSpan> deadline, std::function<void()> granted);
    /// What a WebSocket has yet to send, queued since `since`: since its queue began, or since its peer last took some
    /// of it. These are bounded apart, by as much again, so that what some have read never has another cut for what it
    /// is sent. Past it, those whose queues have waited longest are cut, this one too, until the rest fits.
    void Queue(Id id, std::size_t bytes, TimeSpan since);
    void SetDeadline(Id id, std::optional<TimeSpan> deadline);

    /// Cuts those whose deadlines are not after `now`, and arms the next deadline.
    void CutOverdue(TimeSpan now);
    void CutAll();

    /// Whether it is still there: not cut, nor removed.
    bool Has(Id id) const { return _entries.contains(id); }
    std::size_t Count() const { return _entries.size(); }
    std::size_t PinnedBytes() const { return _pinned; }
    std::size_t HeldBytes() const { return _pinned + _held; }

private:
    /// Whether it is being closed, which gives way first, then since when.
    using Rank = std::tuple<bool, TimeSpan, Id>;
    using Stamp = std::pair<TimeSpan, Id>;
    /// The most first, and of those that hold as much, the one that has held it longest.
    using Holding = std::pair<std::size_t, Id>;
    struct MostFirst
    {
        bool operator()(const Holding& a, const Holding& b) const
        {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        }
    };

    struct Entry
    {
        std::optional<std::string> Address;
        std::function<void()> Cut;
        std::function<bool()> IsInUse;
        std::optional<Standing> Standing;
        std::optional<TimeSpan> Deadline;
        std::size_t Pinned = 0;
        std::size_t Held = 0;
        std::size_t Queued = 0;
        TimeSpan QueuedSince{};
        /// While it waits for room: how much, and whom to tell.
        std::size_t Wanted = 0;
        std::function<void()> Granted;
        std::uint64_t Turn = 0;
    };

    struct Peer
    {
        std::size_t Count = 0;
        std::set<Rank> Displaceable;
    };

    static Rank RankOf(const Standing& standing, Id id) { return {standing.Kind != Lull::Closing, standing.Since, id}; }
    /// The first to give way of `displaceable`, if there is one. Those that turn out to be in use leave it.
    bool Shed(const std::set<Rank>& displaceable);
    void Cut(Id id);
    void Arm();
    /// Whether `more` of what is read keeps within the bound, and within twice it with what the cut still hold.
    bool Fits(std::size_t more) const;
    void SetHeld(Id id, Entry& entry, std::size_t bytes);
    /// Grants room to those that wait, longest first, for as long as the first fits.
    void Grant();

    const Limits _limits;
    const std::function<void(TimeSpan)> _arm;
    std::unordered_map<Id, Entry> _entries;
    std::map<std::string, Peer> _peers;
    std::set<Rank> _displaceable;
    std::set<Stamp> _stalled;
    std::set<Stamp> _deadlines;
    std::set<Holding, MostFirst> _holders;
    std::set<Stamp> _queues;
    std::size_t _queued = 0;
    std::size_t _pinned = 0;
    std::size_t _held = 0;
    /// Of the connections that have been cut and not yet removed: what they had read, which is freed only as their
    /// owners let them go.
    std::unordered_map<Id, std::size_t> _fading;
    std::size_t _fadingBytes = 0;
    /// Those that wait for room, in the order they began.
    std::map<std::uint64_t, Id> _waiting;
    std::uint64_t _nextTurn = 1;
    std::optional<TimeSpan> _armed;
    Id _nextId = 0;
};

} // namespace Brackenvow::Net
