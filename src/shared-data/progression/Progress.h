#pragma once

#include <optional>
#include <vector>

namespace Brackenvow
{

/// Where an account stands in a table of levels or ranks. Below the first row there is no current one; at the top, and
/// in an empty table, there is no next one.
template <class Row>
struct Progress
{
    std::optional<Row> Current;
    std::optional<Row> Next;
};

/// The last row, in table order, whose threshold has been reached.
template <class Row>
const Row* LastReached(const std::vector<Row>& table, int Row::* threshold, int amount)
{
    const Row* reached = nullptr;
    for (const Row& row : table)
    {
        if (row.*threshold <= amount)
            reached = &row;
    }
    return reached;
}

/// `current` (which may be null) and the row with the lowest key above it. Nothing follows the row whose key is `top`.
template <class Row>
Progress<Row> ProgressFrom(const std::vector<Row>& table, const Row* current, int Row::* key, int top)
{
    Progress<Row> progress;
    if (current)
        progress.Current = *current;
    if (current && current->*key == top)
        return progress;
    for (const Row& row : table)
    {
        if ((!current || row.*key > current->*key) && (!progress.Next || row.*key < *progress.Next.*key))
            progress.Next = row;
    }
    return progress;
}

} // namespace Brackenvow
