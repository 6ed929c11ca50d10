#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Brackenvow
{

/// A text member of a record, which the wire may carry as null. It is used like any string and reads as empty while
/// absent, so only code that cares about the difference has to ask. It starts absent.
class NullableString : public std::string
{
public:
    NullableString() = default;
    NullableString(std::nullopt_t) {}
    NullableString(std::string text) : std::string(std::move(text)), _assigned(true) {}
    NullableString(std::string_view text) : std::string(text), _assigned(true) {}
    NullableString(const char* text) : std::string(text), _assigned(true) {}

    bool IsAbsent() const { return !_assigned && empty(); }

    /// Between two of these, absent differs from empty. A template, so that other texts compare as plain strings.
    template <std::same_as<NullableString> Self>
    friend bool operator==(const Self& left, const Self& right)
    {
        return left.IsAbsent() == right.IsAbsent() && left.compare(right) == 0;
    }

private:
    bool _assigned = false;
};

} // namespace Brackenvow
