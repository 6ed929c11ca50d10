#pragma once

#include "shared-data/payload/ObjectGraph.h"
#include "shared-data/payload/WireType.h"

namespace Brackenvow::Nrbf
{

/// Fills `record`, a newly constructed value of `type`, from the graph's root. Members are matched by name: unknown
/// ones are skipped, and missing or null ones keep their defaults. Throws PayloadError.
void BuildRecord(const ObjectGraph& graph, const WireType& type, void* record);

} // namespace Brackenvow::Nrbf
