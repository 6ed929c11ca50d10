/*
 * Downloads an image on a worker and decodes it there, with limits on both the response and the
 * decoded picture.
 */
#include "engine/assets/ImageDownload.h"

#include "base/RunOnWorker.h"
#include "net/HttpClient.h"

#include <fmt/format.h>

namespace Brackenvow
{
namespace
{
Image Fetch(const std::string& url, ImageDownloadLimits limits, const CancellationToken& token)
{
    const Net::HttpClient client = {.MaxResponseBytes = limits.MaxBytes};
    const Net::HttpResponse response = client.Send({.Url = url}, token);
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("HTTP {} {}", response.Status, Net::HttpStatusName(response.Status)));
    // A small file can unpack into a huge picture, so the pixels have a limit of their own.
    return Image::Decode(response.Body, limits.MaxPixels);
}
} // namespace

Task<Image> DownloadImage(std::string url, ImageDownloadLimits limits)
{
    // Lives in the coroutine's frame, so it lasts as long as the task does.
    const CancellationSource untilStopped;
    co_return co_await RunOnWorker([url, limits, stopped = untilStopped.Token()](const CancellationToken& quitting) {
        // Either token, the task's or the worker's, can end the request.
        return Fetch(url, limits, CancellationSource::Linked({stopped, quitting}).Token());
    });
}
} // namespace Brackenvow
