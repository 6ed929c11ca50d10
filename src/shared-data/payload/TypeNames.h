#pragma once

#include "shared-data/records/Record.h"

#include <string>
#include <string_view>

namespace Brackenvow::Nrbf
{

// What the server calls its types.

inline constexpr std::string_view SharedLibrary =
    "Talvor.Shared.Core.Data, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string RecordName(const RecordInfo& record);
std::string EnumerationName(std::string_view name);
std::string NullableName(std::string_view value);
std::string ListName(std::string_view element);
std::string MapName(std::string_view key, std::string_view value);
std::string PairName(std::string_view key, std::string_view value);
std::string ComparerName(std::string_view key);

/// A record's member. `base` is the record it is inherited from, if any.
std::string MemberName(std::string_view property, std::string_view base);

/// Whether the type belongs to the shared library rather than the standard one.
bool IsSharedType(std::string_view name);
/// Whether a payload may name the type.
bool IsAcceptedType(std::string_view name);

} // namespace Brackenvow::Nrbf
