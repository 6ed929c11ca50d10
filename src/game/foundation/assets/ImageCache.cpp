/*
 * Turns a URL into a sprite for its callbacks, merging requests for the same URL into one
 * download. A request is answered from the cache or joins the callbacks waiting for its URL, and
 * the first to wait queues the download. Each finished download answers its callbacks, frees its
 * slot and lets the queue move on.
 */
#include "game/foundation/assets/ImageCache.h"

#include "base/Log.h"
#include "engine/assets/ImageDownload.h"

namespace Brackenvow
{

namespace
{

Task<SpritePtr> DownloadSprite(std::string url)
{
    // Declared outside the try so that the handler can tell a failed download from a failed
    // conversion.
    std::string failedStep = "Failed to load image from URL " + url + ": ";
    try
    {
        Image image = co_await DownloadImage(url);
        failedStep = "Failed to create sprite from texture: ";
        co_return Sprite::FromImage(std::move(image));
    }
    catch (const std::exception& failure)
    {
        Log::Error(failedStep + failure.what());
    }
    co_return nullptr;
}

void Answer(const ImageCache::Callback& callback, const SpritePtr& sprite)
{
    Log::Guard([&] { callback(sprite); });
}

} // namespace

void ImageCache::LoadImage(const std::string& url, Callback onComplete)
{
    if (url.empty())
    {
        Log::Warning("No image URL provided");
        return Answer(onComplete, nullptr);
    }
    if (const auto cached = _spriteCache.find(url); cached != _spriteCache.end())
        return Answer(onComplete, SpritePtr(cached->second));

    std::vector<Callback>& waiting = _pendingCallbacks[url];
    waiting.push_back(std::move(onComplete));
    if (waiting.size() == 1)
    {
        _downloadQueue.push_back(url);
        ProcessQueue();
    }
}

void ImageCache::ProcessQueue()
{
    while (_currentDownloads < MaxConcurrentDownloads && !_downloadQueue.empty())
    {
        std::string url = std::move(_downloadQueue.front());
        _downloadQueue.pop_front();
        ++_currentDownloads;
        _downloads.Start(LoadImageInternal(std::move(url)));
    }
}

Routine ImageCache::LoadImageInternal(std::string url)
{
    const SpritePtr sprite = co_await DownloadSprite(url);
    if (sprite)
        _spriteCache[url] = sprite;

    // Taken out before the callbacks run, so that one asking again for a failed URL starts a new
    // download instead of growing the list being walked.
    const auto waiting = _pendingCallbacks.extract(url);
    for (const Callback& callback : waiting.mapped())
        Answer(callback, sprite);

    --_currentDownloads;
    ProcessQueue();
}

} // namespace Brackenvow
