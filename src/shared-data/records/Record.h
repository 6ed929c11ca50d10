#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/NullableString.h"
#include "base/OrderedMap.h"
#include "base/SharedValue.h"
#include "shared-data/records/Enumerations.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Records are the plain data that the game shares with its server. Their names, misspellings included, and the order of
// their members are the wire contract. One of the macros below follows each record, and both its JSON form
// ("base/Json.h") and its hub payload form (ObjectTransformHelper) are derived from that line.
//
// A list or map that starts empty reads null as empty; one that starts absent is an optional.

namespace Brackenvow
{

/// What the server calls a record.
struct RecordInfo
{
    std::string_view Area; ///< the last part of its namespace there; may be empty
    std::string_view Name;
    bool IsSerializable = false; ///< may travel in a hub payload
};

template <class T>
concept SerializableRecord = InfoOf(std::type_identity<T>{}).IsSerializable;

#define BRACKENVOW_DESCRIBE_RECORD(Type, Area, IsSerializable, Bases, Members)                                         \
    BOOST_DESCRIBE_STRUCT(Type, Bases, Members)                                                                        \
    constexpr RecordInfo InfoOf(std::type_identity<Type>)                                                              \
    {                                                                                                                  \
        return {Area, #Type, IsSerializable};                                                                          \
    }

/// A record that travels as JSON and in hub payloads.
#define BRACKENVOW_RECORD(Type, Area, Bases, Members) BRACKENVOW_DESCRIBE_RECORD(Type, Area, true, Bases, Members)
/// A record that travels as JSON only.
#define BRACKENVOW_JSON_RECORD(Type, Area, Bases, Members) BRACKENVOW_DESCRIBE_RECORD(Type, Area, false, Bases, Members)

struct BaseDto
{
};
BRACKENVOW_RECORD(BaseDto, "General.Systems", (), ())

/// The parts of a creature's look, from slot name to part name. Everything that shows one creature shares one map.
using PartMap = StringMap;

} // namespace Brackenvow
