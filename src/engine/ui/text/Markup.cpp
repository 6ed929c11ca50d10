/*
 * Turns tagged text into letters that each carry their own colour, in one pass from left to right.
 * A stack of colours follows the nesting: a readable opening tag pushes, a closing tag pops, and
 * each letter takes the top. Whatever isn't recognised as a tag goes through the UTF-8 decoder as
 * plain text.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Unicode.h"

#include <algorithm>

namespace Brackenvow::UI
{
namespace
{
constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";

constexpr std::pair<std::string_view, uint32_t> Names[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x00ff00}, {"orange", 0xff8000},
    {"purple", 0xa020f0}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::optional<Color> ParseColor(std::string_view text)
{
    if (text.size() > 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    for (const auto& [name, rgb] : Names)
    {
        if (text == name)
            return Color::Hex(rgb);
    }
    return Color::Parse(text);
}
} // namespace

std::vector<Letter> ParseMarkup(std::string_view text)
{
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> inks{std::nullopt};
    while (!text.empty())
    {
        if (text.starts_with(Closing))
        {
            // The bottom entry, which stands for no colour, stays, so a stray closing tag vanishes
            // without emptying the stack that `back()` reads.
            inks.resize(std::max<size_t>(inks.size() - 1, 1));
            text.remove_prefix(Closing.size());
            continue;
        }
        if (const size_t end = text.starts_with(Opening) ? text.find('>') : text.npos; end != text.npos)
        {
            if (const auto color = ParseColor(text.substr(Opening.size(), end - Opening.size())))
            {
                inks.push_back(color);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // The search starts at 1 so that an angle bracket which opened no tag counts as plain text
        // and the loop moves on instead of finding it again.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        for (const char32_t code : Unicode::Decode(plain))
            letters.push_back({code, inks.back()});
        text.remove_prefix(plain.size());
    }
    return letters;
}
} // namespace Brackenvow::UI
