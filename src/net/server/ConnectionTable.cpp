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
        if (peer != _peers.end() && peer->second.Count >= _limits.PerAddress && !Shed(peer->second.Idle))
            return false;
    }
    return _entries.size() < _limits.Total || Shed(_idle);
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
        return;

    SetIdleSince(id, std::nullopt);
    SetDeadline(id, std::nullopt);
    if (const auto& address = entry->second.Address)
    {
        const auto peer = _peers.find(*address);
        if (--peer->second.Count == 0)
            _peers.erase(peer);
    }
    _entries.erase(entry);
}

void ConnectionTable::SetCut(Id id, std::function<void()> cut)
{
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second.Cut = std::move(cut);
}

void ConnectionTable::SetIdleSince(Id id, std::optional<TimeSpan> since)
{
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return;

    Entry& connection = entry->second;
    std::set<Stamp>* const peerIdle = connection.Address ? &_peers.at(*connection.Address).Idle : nullptr;
    if (connection.IdleSince)
    {
        _idle.erase({*connection.IdleSince, id});
        if (peerIdle)
            peerIdle->erase({*connection.IdleSince, id});
    }
    connection.IdleSince = since;
    if (since)
    {
        _idle.emplace(*since, id);
        if (peerIdle)
            peerIdle->emplace(*since, id);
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

bool ConnectionTable::Shed(const std::set<Stamp>& idle)
{
    if (idle.empty())
        return false;
    Cut(idle.begin()->second);
    return true;
}

void ConnectionTable::Cut(Id id)
{
    const auto entry = _entries.find(id);
    const std::function<void()> cut = std::move(entry->second.Cut);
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
