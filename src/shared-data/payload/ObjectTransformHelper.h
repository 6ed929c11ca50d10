#pragma once

#include "base/Encoding.h"
#include "shared-data/payload/PayloadError.h"
#include "shared-data/records/Record.h"

#include <optional>

/// The codec of hub payloads: one record graph as an MS-NRBF stream, named as the game server names it. It keeps no
/// state, so any thread may call it.
namespace Brackenvow::ObjectTransformHelper
{

/// Throws PayloadError when the graph holds a record that travels as JSON only.
template <SerializableRecord T>
Bytes ToByteArray(const T& record);

/// None when the payload's root is null. Throws a PayloadError that says what was wrong when the payload is truncated,
/// malformed, oversized, cyclic or too deeply nested, names a foreign type, or has a root of another type.
template <SerializableRecord T>
std::optional<T> ToObject(ByteView payload);

} // namespace Brackenvow::ObjectTransformHelper
