/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels, and pixels back into PNG. Decode picks a decoder
 * by the leading bytes: libpng writes straight into the Image, while JPEG, like SVG, goes through
 * SDL_image and a surface that FromSurface converts and copies. For PNG and JPEG the size in the
 * header is checked before the pixels are decoded.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// SDL keeps an error text for each thread, and frees it only for the threads that it started itself.
struct ThreadCleanup
{
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

Stream Open(std::string_view bytes)
{
    // Made on a thread's first call and destroyed when that thread ends.
    thread_local const ThreadCleanup cleanup;
    if (bytes.empty())
        throw std::runtime_error("the image is empty");
    // The stream reads `bytes` in place, so they must outlive it.
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

// Takes ownership of `decoded`. A null from a failed load is accepted and ends in the same
// exception as a failed conversion.
Image FromSurface(SDL_Surface* decoded)
{
    const Surface surface(decoded, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        throw std::runtime_error(fmt::format("the image is damaged ({})", SDL_GetError()));

    Image image(rgba->w, rgba->h);
    // Goes row by row because a surface may pad its rows. The pitch counts bytes, so a pitch of 64
    // steps 16 pixels even if the image is only 15 wide.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / 4), rgba->w, &image.At(0, y));
    return image;
}

// Under the default limit 8192x2048 just passes; 8192x2049 has too many pixels, and 8193x1 too
// long a side. The sides are tested first, which keeps the product small.
void CheckSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels)
{
    constexpr std::int64_t MaxSide = 8192;
    if (width > MaxSide || height > MaxSide || width * height > maxPixels)
        throw std::runtime_error(fmt::format("the image is too large ({}x{})", width, height));
}

Image DecodePng(std::string_view bytes, std::int64_t maxPixels)
{
    png_image png = {.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out, also when CheckSize throws.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    {
        CheckSize(png.width, png.height, maxPixels);
        // Asks libpng to convert whatever the file holds to four bytes a pixel, the layout of
        // Pixel.
        png.format = PNG_FORMAT_RGBA;
        Image image(int(png.width), int(png.height));
        if (png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr))
            return image;
    }
    throw std::runtime_error(fmt::format("the image is damaged ({})", png.message));
}

/// Walks the segments up to the frame header, which holds the size.
Image DecodeJpeg(std::string_view bytes, std::int64_t maxPixels)
{
    const auto byte = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
    const auto word = [&](std::size_t at) { return std::size_t(byte(at) << 8 | byte(at + 1)); };
    // Starts behind the two bytes of the start marker. Nine bytes must remain because a frame
    // header has its height at offset 5 and its width at 7, two bytes each.
    for (std::size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xFF && byte(at + 1) >= 0xC0;)
    {
        const int marker = byte(at + 1);
        // D0 to D9 have no length to skip by, and DA begins the compressed data, so the walk ends
        // here.
        if (marker >= 0xD0 && marker <= 0xDA)
            break;
        // C0 to CF are frame headers, except for C4, C8 and CC.
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        {
            CheckSize(std::int64_t(word(at + 7)), std::int64_t(word(at + 5)), maxPixels);
            static std::once_flag started;
            std::call_once(started, [] { IMG_Init(IMG_INIT_JPG); });
            return FromSurface(IMG_LoadJPG_RW(Open(bytes).get()));
        }
        // A segment's length includes its own two bytes but not the marker: a length of 16 moves
        // on by 18. A second FF is padding, so the walk moves one byte.
        at += marker == 0xFF ? 1 : 2 + word(at + 2);
    }
    throw std::runtime_error("the image is damaged (no JPEG frame header)");
}
} // namespace

Image::Image(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(std::size_t(width) * std::size_t(height), fill)
{}

Image Image::Decode(std::string_view bytes, std::int64_t maxPixels)
{
    if (bytes.starts_with("\x89PNG"))
        return DecodePng(bytes, maxPixels);
    if (bytes.starts_with("\xFF\xD8"))
        return DecodeJpeg(bytes, maxPixels);
    throw std::runtime_error("the image is neither PNG nor JPEG");
}

Image Image::FromSvg(std::string_view svg, int width, int height)
{
    // The rasteriser would quietly draw the first half of a file that was cut short.
    if (svg.rfind("</svg>") == svg.npos)
        throw std::runtime_error("the image is damaged (the SVG has no end)");
    return FromSurface(IMG_LoadSizedSVG_RW(Open(svg).get(), width, height));
}

std::string Image::EncodePng() const
{
    png_image png = {.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(_width),
                     .height = png_uint_32(_height),
                     .format = PNG_FORMAT_RGBA};
    // An upper bound. The write replaces it with the real size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("Could not encode the image: {}", png.message));
    bytes.resize(size);
    return bytes;
}

void Image::SavePng(const std::filesystem::path& path) const
{
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing before the check lets it catch errors from the last flush too.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("Could not write {}", path.string()));
}

void Image::Paste(const Image& source, int x, int y)
{
    // Clips in source coordinates: x = -3 starts at column 3, and x = 8 in an image 10 wide stops
    // after column 1.
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source._width, _width - x); ++column)
            At(x + column, y + row) = source.At(column, row);
}
} // namespace Brackenvow
