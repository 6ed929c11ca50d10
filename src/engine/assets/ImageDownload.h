#pragma once

#include "base/Task.h"
#include "engine/render/Image.h"

namespace Brackenvow
{
struct ImageDownloadLimits
{
    std::size_t MaxBytes = 8 << 20;
    std::int64_t MaxPixels = 2048 * 2048;
};

/// Fetches and decodes a PNG or JPEG from an http or https URL, off the main thread. Any failure is thrown with a text
/// fit for the log. Stopping the task abandons the request.
Task<Image> DownloadImage(std::string url, ImageDownloadLimits limits = {});
} // namespace Brackenvow
