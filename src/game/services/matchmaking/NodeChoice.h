#pragma once

#include "shared-data/records/ServerRecords.h"

namespace Brackenvow
{

/// The first node, unless a later one with a free slot has a lower ping. Null if the choice has no free slot.
inline const ServerBundleNodeDto* ChooseNode(const std::vector<ServerBundleNodeDto>& nodes)
{
    if (nodes.empty())
        return nullptr;

    const ServerBundleNodeDto* chosen = &nodes.front();
    for (const ServerBundleNodeDto& node : nodes)
        if (node.PingInMs && chosen->PingInMs && *node.PingInMs < *chosen->PingInMs && node.AvailablePlayerSlots >= 1)
            chosen = &node;
    return chosen->AvailablePlayerSlots >= 1 ? chosen : nullptr;
}

} // namespace Brackenvow
