#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow
{
/// One sRGB pixel with straight (not premultiplied) alpha.
struct Pixel
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. A plain value that any thread may use. Decoding and saving
/// throw std::runtime_error.
class Image
{
public:
    static constexpr std::int64_t DefaultMaxPixels = 4096 * 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Decodes PNG or JPEG. Safe for untrusted bytes: the size is checked before anything is allocated.
    static Image Decode(std::string_view bytes, std::int64_t maxPixels = DefaultMaxPixels);
    /// Rasterises SVG to fit the given size. A side of 0 follows the other; both 0 is the drawing's own size.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);

    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Copies `source` over this image with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(_width) + std::size_t(x); }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};
} // namespace Brackenvow
