/*
 * Sets text into a box in stages. The text becomes pieces with glyph and kerning once; lines are
 * then broken anew for each trial size until they fit or the smallest size is reached; last, the
 * lines that are shown are placed from top to bottom. Widths stay in ems until placing, so between
 * trials only the box is rescaled. Lines are views into the pieces, which must outlive them.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace Brackenvow::UI
{
namespace
{
constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.01f;

/// A letter with its glyph. Here, and in lines, widths are in ems.
struct Piece : Letter
{
    Glyph Shape;
    float Kerning = 0;

    float Width() const { return Kerning + Shape.Advance; }
};

struct Line
{
    std::span<const Piece> Pieces;
    float Width = 0;
    bool SplitsWord = false;
};

std::vector<Piece> Shape(Fonts& fonts, std::string_view text, Font font)
{
    std::vector<Piece> pieces;
    for (Letter letter : ParseMarkup(text))
    {
        if (letter.Code == '\t')
            letter.Code = ' ';
        if (letter.Code < ' ' && letter.Code != '\n')
            continue;
        // A newline borrows the blank's glyph but keeps its own code, by which `TakeLine` ends the
        // line.
        const Glyph glyph = fonts.Find(font, letter.Code == '\n' ? ' ' : letter.Code);
        pieces.push_back({letter, glyph, pieces.empty() ? 0 : fonts.Kerning(pieces.back().Shape, glyph)});
    }
    return pieces;
}

Line MakeLine(std::span<const Piece> pieces, bool splitsWord = false)
{
    // Blanks at the end count neither for the width nor for the alignment. A line of nothing but
    // blanks becomes empty, with width 0.
    while (!pieces.empty() && pieces.back().Code == ' ')
        pieces = pieces.first(pieces.size() - 1);
    Line line{pieces, 0, splitsWord};
    for (const Piece& piece : pieces)
        line.Width += piece.Width();
    return line;
}

bool IsDigit(char32_t code)
{
    return code >= '0' && code <= '9';
}

bool IsDash(char32_t code)
{
    return code == '-' || code == U'\u2013';
}

/// Whether a line may end after piece `i`: after a blank, or after a hyphen inside a word, but never inside a number
/// range such as 24-30 or 24 – 30. A minus sign stays with its number.
bool MayBreakAfter(std::span<const Piece> pieces, size_t i)
{
    // Positions outside the text read as NUL. That covers `dash - 1` at 0 too, which wraps round
    // to a huge index.
    const auto code = [&pieces](size_t at) { return at < pieces.size() ? pieces[at].Code : U'\0'; };
    const auto isRange = [&code](size_t dash) {
        const bool isSpaced = code(dash - 1) == ' ' && code(dash + 1) == ' ';
        // In "24 – 30" the dash is at 3 and spaced, so the digits are looked for at 1 and 5; in
        // "24-30" it is at 2, and they are at 1 and 3.
        return IsDash(code(dash)) && dash >= 1 + isSpaced && IsDigit(code(dash - 1 - isSpaced)) &&
               IsDigit(code(dash + 1 + isSpaced));
    };
    if (code(i) == ' ')
        return !(i >= 1 && isRange(i - 1)) && !isRange(i + 1);
    return code(i) == '-' && i > 0 && code(i - 1) != ' ' && !isRange(i);
}

/// Takes the first line off `rest`.
Line TakeLine(std::span<const Piece>& rest, float limit)
{
    const auto take = [&rest](size_t count, size_t skip, bool splitsWord) {
        const Line line = MakeLine(rest.first(count), splitsWord);
        rest = rest.subspan(count + skip);
        return line;
    };

    float width = 0;
    // How many pieces a line may take up to the last permitted break; 0 while there is none.
    size_t lastBreak = 0;
    for (size_t i = 0; i < rest.size(); ++i)
    {
        const char32_t code = rest[i].Code;
        if (code == '\n')
            return take(i, 1, false);
        width += rest[i].Width();
        // A blank may overhang, since `MakeLine` trims it. `i > 0` gives each line at least one
        // piece, without which `BreakLines` would never end on a letter wider than the limit. With
        // letters and blank of 0.5 em, no kerning and a limit of 2, "ab cd" overflows at `d` and
        // breaks after the blank; "abcde" has no break and is split before `e`.
        if (width > limit && code != ' ' && i > 0)
            return take(lastBreak > 0 ? lastBreak : i, 0, lastBreak == 0);
        if (MayBreakAfter(rest, i))
            lastBreak = i + 1;
    }
    return take(rest.size(), 0, false);
}

std::vector<Line> BreakLines(std::span<const Piece> pieces, float limit)
{
    std::vector<Line> lines;
    // A newline at the very end adds no empty line, because nothing is left once it is skipped.
    while (!pieces.empty())
        lines.push_back(TakeLine(pieces, limit));
    return lines;
}

/// How many lines a box of `height` ems holds. The first needs one em, each further one a line's height.
size_t LinesIn(float height, const TextStyle& style)
{
    // With a line height of 1.25, 3.4 ems hold 1 + 2.4 / 1.25, cut down to 2 lines. Below one em
    // the difference would be negative, which must not reach the unsigned cast.
    return height < 1 ? 0 : 1 + static_cast<size_t>((height - 1) / style.LineHeight);
}

bool Fits(const std::vector<Line>& lines, Vector2 room, const TextStyle& style)
{
    return lines.size() <= LinesIn(room.y, style) &&
           std::ranges::none_of(lines, [&](const Line& line) { return line.SplitsWord || line.Width > room.x; });
}

std::vector<Piece> EndWithEllipsis(const Line& line, const Glyph& ellipsis, float limit)
{
    std::vector<Piece> pieces(line.Pieces.begin(), line.Pieces.end());
    // Drops pieces from the end until the ellipsis fits as well. If it is too wide even alone, it
    // is still returned, without a colour of its own.
    for (float width = line.Width; !pieces.empty() && width + ellipsis.Advance > limit; pieces.pop_back())
        width -= pieces.back().Width();
    pieces.push_back({{U'…', pieces.empty() ? std::nullopt : pieces.back().Ink}, ellipsis});
    return pieces;
}

void Place(TextLayout& layout, const Line& line, Vector2 pen)
{
    for (const Piece& piece : line.Pieces)
    {
        if (piece.Code != ' ')
            layout.Glyphs.push_back({piece.Shape, pen + Vector2(piece.Kerning * layout.FontSize, 0), piece.Ink});
        layout.HasMissingGlyphs |= piece.Shape.IsMissing();
        pen.x += piece.Width() * layout.FontSize;
    }
    layout.Extent.x = std::max(layout.Extent.x, line.Width * layout.FontSize);
}
} // namespace

TextLayout TextLayout::Set(Fonts& fonts, std::string_view text, const TextStyle& style, Vector2 box)
{
    const std::vector<Piece> pieces = Shape(fonts, text, style.Face);
    // If the minimum lies above the size itself, the first trial is also the last.
    const float smallest = std::max(1.0f, style.MinSize > 0 ? style.MinSize : style.Size * 0.6f);

    TextLayout layout;
    std::vector<Line> lines;
    Vector2 room;
    // The maximum makes the last trial land exactly on the smallest size: from 24 with no minimum
    // given, sizes go 24, 22.8, 21.66 and so on, and the tenth step is held at 14.4.
    for (float size = std::max(style.Size, 1.0f);; size = std::max(size * ShrinkStep, smallest))
    {
        room = (box + Tolerance) / size;
        lines = BreakLines(pieces, style.Wrap ? room.x : Unbounded);
        layout.FontSize = size;
        layout.IsClipped = !Fits(lines, room, style);
        if (!layout.IsClipped || size <= smallest)
            break;
    }
    // Also keeps the clamp below from getting an upper bound of 0 under its lower bound of 1.
    if (lines.empty())
        return layout;

    // One line is shown even in a box lower than one em.
    const size_t shown = std::clamp<size_t>(LinesIn(room.y, style), 1, lines.size());
    layout.LineCount = static_cast<int>(shown);
    layout.Extent.y = (1 + static_cast<float>(shown - 1) * style.LineHeight) * layout.FontSize;

    // Capitals sit in the middle of their line, which is where the eye expects the label of a button.
    const float top = layout.Extent.y * (1 - style.Align.y);
    // At size 20 and a capital height of 0.7 the baseline lies 17 below the top, which leaves 3
    // above the capitals and 3 beneath them.
    float baseline = top - (1 + fonts.CapitalHeight(style.Face)) / 2 * layout.FontSize;
    for (size_t i = 0; i < shown; ++i, baseline -= style.LineHeight * layout.FontSize)
    {
        Line line = lines[i];
        std::vector<Piece> shortened;
        if (line.Width > room.x || (i + 1 == shown && shown < lines.size()))
        {
            shortened = EndWithEllipsis(line, fonts.Find(style.Face, U'…'), room.x);
            // `line` now views `shortened`, which has to live until `Place` has copied the glyphs.
            line = MakeLine(shortened);
        }
        Place(layout, line, {-line.Width * layout.FontSize * style.Align.x, baseline});
    }
    return layout;
}
} // namespace Brackenvow::UI
