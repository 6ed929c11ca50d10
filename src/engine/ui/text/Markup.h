#pragma once

#include "engine/scene/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Brackenvow::UI
{
struct Letter
{
    char32_t Code = 0;
    /// The colour of the innermost colour tag around the letter.
    std::optional<Color> Ink;
};

/// Reads text with `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=red>` ... `</color>` tags, which
/// may nest. Anything else between angle brackets is plain text.
std::vector<Letter> ParseMarkup(std::string_view text);
} // namespace Brackenvow::UI
