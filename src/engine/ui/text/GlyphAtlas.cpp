#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace Brackenvow::UI
{
namespace
{
constexpr int Spread = GlyphAtlas::Spread;
constexpr float Far = 1e4f;

/// Turns each pixel's own squared distance into the least one that any pixel within the spread offers.
void Propagate(std::vector<float>& squares, int width)
{
    // The blank margin is as wide as the spread, so what leaks over the end of a row is too far to count.
    for (const size_t stride : {1, width})
    {
        const std::vector<float> source = squares;
        for (size_t step = 1; step <= Spread; ++step)
        {
            const size_t offset = step * stride;
            const auto cost = static_cast<float>(step * step);
            for (size_t i = offset; i < source.size(); ++i)
                squares[i] = std::min(squares[i], source[i - offset] + cost);
            for (size_t i = offset; i < source.size(); ++i)
                squares[i - offset] = std::min(squares[i - offset], source[i] + cost);
        }
    }
}

/// Evens out the steps of the pixel grid, which large letters would show as a wobble. A straight edge stays in place.
void Smooth(std::vector<float>& field, int width)
{
    for (const size_t stride : {1, width})
    {
        const std::vector<float> source = field;
        for (size_t i = stride; i + stride < source.size(); ++i)
            field[i] = (source[i - stride] + 2 * source[i] + source[i + stride]) / 4;
    }
}

/// Signed distances to the outline in pixels, positive inside, for the bitmap with a margin around it.
std::vector<float> DistanceField(const GlyphBitmap& bitmap, int width, int height)
{
    std::vector<float> toInk(static_cast<size_t>(width) * height, Far);
    std::vector<float> toPaper(toInk.size(), 0);
    for (int y = 0; y < bitmap.Height; ++y)
    {
        for (int x = 0; x < bitmap.Width; ++x)
        {
            const uint8_t coverage = bitmap.Coverage[y * bitmap.Width + x];
            if (coverage == 0)
                continue;
            // A partly covered pixel tells how far inside it the outline runs.
            const float depth = coverage / 255.0f - 0.5f;
            const size_t at = (y + Spread) * width + x + Spread;
            toInk[at] = depth < 0 ? depth * depth : 0;
            toPaper[at] = coverage == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    Propagate(toInk, width);
    Propagate(toPaper, width);
    for (size_t i = 0; i < toInk.size(); ++i)
        toPaper[i] = std::sqrt(toPaper[i]) - std::sqrt(std::min<float>(toInk[i], Spread * Spread));
    Smooth(toPaper, width);
    return toPaper;
}
} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph)
{
    const auto [entry, isNew] = _entries.try_emplace(static_cast<uint32_t>(glyph.Face) << 24 | glyph.Index);
    if (isNew)
        entry->second = Add(_fonts.Rasterize(glyph, PixelsPerEm));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap)
{
    const int width = bitmap.Width + 2 * Spread;
    const int height = bitmap.Height + 2 * Spread;
    if (bitmap.Coverage.empty() || width > Width)
        return {};
    if (_shelfUsed + width > Width)
    {
        _shelfTop = _bottom;
        _shelfUsed = 0;
    }
    if (_shelfTop + height > Height)
        return {};

    const int left = std::exchange(_shelfUsed, _shelfUsed + width);
    _bottom = std::max(_bottom, _shelfTop + height);
    _firstChangedRow = std::min(_firstChangedRow, _shelfTop);
    _pixels.resize(static_cast<size_t>(_bottom) * Width);

    const std::vector<float> field = DistanceField(bitmap, width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float shade = std::clamp(0.5f + field[y * width + x] / (2 * Spread), 0.0f, 1.0f);
            _pixels[(_shelfTop + y) * Width + left + x] = static_cast<uint8_t>(std::lround(shade * 255));
        }
    }

    const Vector2 corner(bitmap.Left - Spread, bitmap.Top + Spread - height);
    const Vector2 atlas(Width, Height);
    return {{corner / float{PixelsPerEm}, (corner + Vector2(width, height)) / float{PixelsPerEm}},
            {Vector2(left, _shelfTop + height) / atlas, Vector2(left + width, _shelfTop) / atlas}};
}

GlyphAtlas::Band GlyphAtlas::TakeChanges()
{
    const int top = std::exchange(_firstChangedRow, Height);
    if (top >= _bottom)
        return {};
    return {top, _bottom - top, &_pixels[static_cast<size_t>(top) * Width]};
}
} // namespace Brackenvow::UI
