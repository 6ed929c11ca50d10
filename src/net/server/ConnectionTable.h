#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace Brackenvow::Net
{

/// The connections of one server: how many there are, and of each peer address; which of them a newcomer may displace;
/// and when each must end. Its server owns it, and only the server's thread may call it.
///
/// A connection is idle while it holds no request and no WebSocket: from its connecting, or from the start of an answer
/// that it is to be kept alive or closed after, to the first byte of its next request.
class ConnectionTable
{
public:
    using Id = std::uint64_t;

    struct Limits
    {
        std::size_t Total = 0;
        std::size_t PerAddress = 0;
    };

    /// `arm` is told of each deadline that falls before any it has been told of since it last rang.
    ConnectionTable(Limits limits, std::function<void(TimeSpan)> arm);

    /// Cuts the connection idle longest, of `address` if it is at its bound and of any address if the table is full.
    /// False if a newcomer must be refused for want of one. Without an address, only the total bounds it.
    bool MakeRoom(const std::optional<std::string>& address);

    /// `cut` ends the connection at once. It is called only after the table has forgotten the connection.
    Id Add(std::optional<std::string> address, std::function<void()> cut);
    /// What is not there is left alone.
    void Remove(Id id);
    void SetCut(Id id, std::function<void()> cut);

    /// None for a connection that holds a request or a WebSocket.
    void SetIdleSince(Id id, std::optional<TimeSpan> since);
    void SetDeadline(Id id, std::optional<TimeSpan> deadline);

    /// Cuts those whose deadlines are not after `now`, and arms the next deadline.
    void CutOverdue(TimeSpan now);
    void CutAll();

    std::size_t Count() const { return _entries.size(); }

private:
    using Stamp = std::pair<TimeSpan, Id>;

    struct Entry
    {
        std::optional<std::string> Address;
        std::function<void()> Cut;
        std::optional<TimeSpan> IdleSince;
        std::optional<TimeSpan> Deadline;
    };

    struct Peer
    {
        std::size_t Count = 0;
        std::set<Stamp> Idle;
    };

    /// The one idle longest of `idle`, if there is one.
    bool Shed(const std::set<Stamp>& idle);
    void Cut(Id id);
    void Arm();

    const Limits _limits;
    const std::function<void(TimeSpan)> _arm;
    std::unordered_map<Id, Entry> _entries;
    std::map<std::string, Peer> _peers;
    std::set<Stamp> _idle;
    std::set<Stamp> _deadlines;
    std::optional<TimeSpan> _armed;
    Id _nextId = 0;
};

} // namespace Brackenvow::Net
