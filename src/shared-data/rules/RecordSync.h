#pragma once

#include "base/NullableString.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Brackenvow
{

// Matches the entries of a snapshot's list and a state's list to the rules objects made from them.

template <class Record>
const NullableString& IdOf(const Record& record)
{
    if constexpr (requires { record.UserId; })
        return record.UserId;
    else
        return record.Id;
}

/// What the two records say about one id. Either may be null; each keeps its whole record alive.
template <class TSnapshot, class TState>
struct RecordPair
{
    NullableString Id;
    std::shared_ptr<const TSnapshot> Snapshot;
    std::shared_ptr<const TState> State;
};

/// The snapshot's ids and then the state's, each once, with the first entry of either list that has it.
template <class SnapshotOwner, class TSnapshot, class StateOwner, class TState>
auto PairRecords(const std::shared_ptr<const SnapshotOwner>& snapshot,
                 std::vector<TSnapshot> SnapshotOwner::* snapshots, const std::shared_ptr<const StateOwner>& state,
                 std::vector<TState> StateOwner::* states)
{
    using Pair = RecordPair<TSnapshot, TState>;
    std::vector<Pair> pairs;
    const auto gather = [&](const auto& owner, auto list, auto slot) {
        if (!owner)
            return;
        for (const auto& record : (*owner).*list)
        {
            const auto known = std::ranges::find(pairs, IdOf(record), &Pair::Id);
            Pair& pair = known != pairs.end() ? *known : pairs.emplace_back(Pair{IdOf(record)});
            if (!(pair.*slot))
                pair.*slot = {owner, &record};
        }
    };
    gather(snapshot, snapshots, &Pair::Snapshot);
    gather(state, states, &Pair::State);
    return pairs;
}

template <class Object, class Pair>
void DropUnlisted(std::vector<std::shared_ptr<Object>>& objects, const std::vector<Pair>& pairs)
{
    std::erase_if(objects, [&](const auto& object) {
        return std::ranges::find(pairs, IdOf(*object->Snapshot()), &Pair::Id) == pairs.end();
    });
}

/// Updates the object of each pair, or appends the one that `create` makes. An id without a snapshot creates nothing.
template <class Object, class Pair>
void UpdateOrCreate(std::vector<std::shared_ptr<Object>>& objects, const std::vector<Pair>& pairs, auto create)
{
    for (const Pair& pair : pairs)
    {
        const auto existing =
            std::ranges::find(objects, pair.Id, [](const auto& object) { return IdOf(*object->Snapshot()); });
        if (existing != objects.end())
            (*existing)->SetState(pair.Snapshot, pair.State);
        else if (pair.Snapshot)
            objects.push_back(create(pair));
    }
}

} // namespace Brackenvow
