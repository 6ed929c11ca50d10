/*
 * Draws an SVG with librsvg on a cairo image in memory and encodes that as PNG into a string. Each
 * library object has an owner that releases it on every way out, exceptions included.
 */
#include "bake/pictures/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace Brackenvow::Bake
{

namespace
{

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

[[noreturn]] void Throw(GError* failure)
{
    // Owned from the start, the error is freed on unwinding, after its message has been copied
    // into the exception.
    const Owned<GError, g_error_free> error(failure);
    throw std::runtime_error(std::string("the SVG cannot be drawn: ") + error->message);
}

// Cairo delivers the PNG in pieces; `bytes` is the string whose address was passed along with this
// function.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(bytes)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string RasteriseToPng(std::string_view svg, int width, int height)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing)
        Throw(error);

    // A new cairo image is fully transparent, and stays so wherever the SVG paints nothing.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport = {0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error))
        Throw(error);

    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), Append, &png))
        throw std::runtime_error(std::string("the picture cannot be encoded: ") + cairo_status_to_string(status));
    return png;
}

} // namespace Brackenvow::Bake
