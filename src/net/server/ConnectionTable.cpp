#include "net/server/ConnectionTable.h"

namespace Brackenvow::Net
{

ConnectionTable::ConnectionTable(Limits limits, std::function<void(TimeSpan)> arm)
    : _limits(limits), _arm(std::move(arm))
{}

bool ConnectionTable::MakeRoom(const std::optional<std::string>& address)
{
    if (address)
    {
        const auto peer = _peers.find(*address);
        if (peer != _peers.end() && peer->second.Count >= _limits.PerAddress && !Shed(peer->second.Displaceable))
            return false;
    }
    return _entries.size() < _limits.Total || Shed(_displaceable);
}

ConnectionTable::Id ConnectionTable::Add(std::optional<std::string> address, std::function<void()> cut)
{
    const Id id = _nextId++;
    if (address)
        ++_peers[*address].Count;
    _entries.emplace(id, Entry{.Address = std::move(address), .Cut = std::move(cut)});
    return id;
}

void ConnectionTable::Remove(Id id)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
    {
        if (const auto fading = _fading.find(id); fading != _fading.end())
        {
            _fadingBytes -= fading->second;
            _fading.erase(fading);
            Grant();
        }
        return;
    }

    SetStanding(id, std::nullopt);
    SetDeadline(id, std::nullopt);
    _pinned -= entry->second.Pinned;
    _held -= entry->second.Held;
    _holders.erase({entry->second.Held, id});
    _queued -= entry->second.Queued;
    _queues.erase({entry->second.QueuedSince, id});
    _waiting.erase(entry->second.Turn);
    if (const auto& address = entry->second.Address)
    {
        const auto peer = _peers.find(*address);
        if (--peer->second.Count == 0)
            _peers.erase(peer);
    }
    _entries.erase(entry);
    Grant();
}

void ConnectionTable::SetCut(Id id, std::function<void()> cut)
{
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second.Cut = std::move(cut);
}

void ConnectionTable::SetInUse(Id id, std::function<bool()> isInUse)
{
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second.IsInUse = std::move(isInUse);
}

void ConnectionTable::SetStanding(Id id, std::optional<Standing> standing)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    Entry& connection = entry->second;
    std::set<Rank>* const peerDisplaceable =
        connection.Address ? &_peers.at(*connection.Address).Displaceable : nullptr;
    if (const auto& old = connection.Standing)
    {
        _displaceable.erase(RankOf(*old, id));
        if (peerDisplaceable)
            peerDisplaceable->erase(RankOf(*old, id));
        if (old->Kind == Lull::Stalled)
            _stalled.erase({old->Since, id});
    }
    connection.Standing = standing;
    if (standing)
    {
        _displaceable.insert(RankOf(*standing, id));
        if (peerDisplaceable)
            peerDisplaceable->insert(RankOf(*standing, id));
        if (standing->Kind == Lull::Stalled)
            _stalled.emplace(standing->Since, id);
    }
}

void ConnectionTable::Pin(Id id, std::size_t bytes)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    const bool shrinks = bytes < entry->second.Pinned;
    _pinned = _pinned - entry->second.Pinned + bytes;
    entry->second.Pinned = bytes;
    if (shrinks)
        return Grant();
    auto stalled = _stalled.begin();
    while (HeldBytes() > _limits.HeldBytes && stalled != _stalled.end())
    {
        const Id other = (stalled++)->second;
        if (other != id)
            Cut(other);
    }
}

void ConnectionTable::Hold(Id id, std::size_t bytes)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    const std::size_t before = entry->second.Held;
    SetHeld(id, entry->second, bytes);
    if (bytes < before)
        return Grant();
    // Only growth crosses the bound, and each step of it costs one connection at most: what those cut before still
    // hold is freed soon whatever is cut now, and cutting more would reach those that hold little. That may take as
    // much again before it stops others growing.
    if (bytes > before && !Fits(0))
        Cut(_holders.begin()->second);
}

void ConnectionTable::Queue(Id id, std::size_t bytes, TimeSpan since)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    Entry& connection = entry->second;
    const bool grows = bytes > connection.Queued;
    _queues.erase({connection.QueuedSince, id});
    _queued = _queued - connection.Queued + bytes;
    connection.Queued = bytes;
    connection.QueuedSince = since;
    if (bytes > 0)
        _queues.emplace(since, id);
    // A cut connection's queue is freed at once.
    while (grows && _queued > _limits.HeldBytes && !_queues.empty())
        Cut(_queues.begin()->second);
}

bool ConnectionTable::Reserve(Id id, std::size_t more, std::optional<TimeSpan> deadline, std::function<void()> granted)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return false;

    Entry& connection = entry->second;
    const std::size_t wanted = connection.Held + more;
    // It could never be granted, and would stand at the head of the line for ever.
    if (wanted > _limits.HeldBytes)
    {
        Cut(id);
        return false;
    }
    if (!Fits(more))
    {
        // Only one that holds more gives way: of two that want as much, cutting either would have the other cut in
        // its turn when it comes back for the same room.
        // A cut makes room in the bound only: what the cut one held counts among the fading until it is gone.
        if (HeldBytes() + more > _limits.HeldBytes && !_holders.empty() && _holders.begin()->second != id &&
            _holders.begin()->first > wanted)
            Cut(_holders.begin()->second);
        // The room that it leaves may have gone to those that waited before, and what it held counts until it is gone.
        if (!Fits(more))
        {
            connection.Wanted = more;
            connection.Granted = std::move(granted);
            connection.Turn = _nextTurn++;
            _waiting.emplace(connection.Turn, id);
            SetDeadline(id, deadline);
            return false;
        }
    }
    SetHeld(id, connection, wanted);
    return true;
}

bool ConnectionTable::Fits(std::size_t more) const
{
    return HeldBytes() + more <= _limits.HeldBytes && HeldBytes() + _fadingBytes + more <= 2 * _limits.HeldBytes;
}

void ConnectionTable::SetHeld(Id id, Entry& entry, std::size_t bytes)
{
    _holders.erase({entry.Held, id});
    _held = _held - entry.Held + bytes;
    entry.Held = bytes;
    if (bytes > 0)
        _holders.emplace(bytes, id);
}

void ConnectionTable::Grant()
{
    while (!_waiting.empty())
    {
        const Id id = _waiting.begin()->second;
        Entry& connection = _entries.at(id);
        if (!Fits(connection.Wanted))
            return;
        _waiting.erase(_waiting.begin());
        connection.Turn = 0;
        SetHeld(id, connection, connection.Held + std::exchange(connection.Wanted, 0));
        SetDeadline(id, std::nullopt);
        std::exchange(connection.Granted, {})();
    }
}

void ConnectionTable::SetDeadline(Id id, std::optional<TimeSpan> deadline)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    Entry& connection = entry->second;
    if (connection.Deadline)
        _deadlines.erase({*connection.Deadline, id});
    connection.Deadline = deadline;
    if (deadline)
    {
        _deadlines.emplace(*deadline, id);
        Arm();
    }
}

void ConnectionTable::CutOverdue(TimeSpan now)
{
    _armed.reset();
    while (!_deadlines.empty() && _deadlines.begin()->first <= now)
        Cut(_deadlines.begin()->second);
    Arm();
}

void ConnectionTable::CutAll()
{
    while (!_entries.empty())
        Cut(_entries.begin()->first);
}

bool ConnectionTable::Shed(const std::set<Rank>& displaceable)
{
    while (!displaceable.empty())
    {
        const Id first = std::get<2>(*displaceable.begin());
        const std::function<bool()>& isInUse = _entries.at(first).IsInUse;
        if (!isInUse || !isInUse())
        {
            Cut(first);
            return true;
        }
        SetStanding(first, std::nullopt);
    }
    return false;
}

void ConnectionTable::Cut(Id id)
{
    const auto entry = _entries.find(id);
    const std::function<void()> cut = std::move(entry->second.Cut);
    // Fading before it goes, so that the room it leaves is not granted twice.
    if (const std::size_t held = entry->second.Held; held > 0)
    {
        _fading.emplace(id, held);
        _fadingBytes += held;
    }
    Remove(id);
    if (cut)
        cut();
}

void ConnectionTable::Arm()
{
    // A later deadline needs no new alarm: the earlier one rings, finds nothing due, and arms the next.
    if (_deadlines.empty())
        return;
    const TimeSpan next = _deadlines.begin()->first;
    if (!_armed || next < *_armed)
    {
        _armed = next;
        _arm(next);
    }
}

} // namespace Brackenvow::Net
