#pragma once

#include "base/TextFormat.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Member names of any enumeration declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.

namespace Brackenvow
{

template <class Enum>
concept DescribedEnum = boost::describe::has_describe_enumerators<Enum>::value;

template <class Enum>
struct EnumMember
{
    Enum Value;
    std::string_view Name;
};

/// Every member, in declaration order.
template <DescribedEnum Enum>
inline constexpr auto EnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{EnumMember<Enum>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<Enum>{});

/// The member's name, or the number when no member has it.
template <DescribedEnum Enum>
std::string EnumName(Enum value)
{
    for (const auto& member : EnumMembers<Enum>)
    {
        if (member.Value == value)
            return std::string(member.Name);
    }
    return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

/// The member of that name, without regard to case.
template <DescribedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view name)
{
    for (const auto& member : EnumMembers<Enum>)
    {
        if (EqualsIgnoreCase(member.Name, name))
            return member.Value;
    }
    return std::nullopt;
}

} // namespace Brackenvow
