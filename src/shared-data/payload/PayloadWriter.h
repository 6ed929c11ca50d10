#pragma once

#include "base/Encoding.h"
#include "shared-data/payload/WireType.h"

namespace Brackenvow::Nrbf
{

/// The whole stream for `record`, a value of `type`. Throws PayloadError.
Bytes WritePayload(const WireType& type, const void* record);

} // namespace Brackenvow::Nrbf
