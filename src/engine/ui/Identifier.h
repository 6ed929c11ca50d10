#pragma once

#include <compare>
#include <string>

namespace Brackenvow::UI
{

/// How views, buttons, tags, progress bars and signal streams are addressed.
struct Identifier
{
    std::string Category;
    std::string Name;

    auto operator<=>(const Identifier&) const = default;
};

} // namespace Brackenvow::UI
