#pragma once

#include "base/Reply.h"
#include "base/TaskScope.h"
#include "engine/render/Sprite.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace Brackenvow
{

/// Pictures from the web, each downloaded once a run and only a few at a time. The project scope owns it.
/// Main thread only.
class ImageCache
{
public:
    static constexpr int MaxConcurrentDownloads = 8;

    /// Receives null if there is no picture.
    using Callback = Reply<SpritePtr>;

    /// Answers exactly once: before returning if the picture is here already.
    /// A picture that failed is tried again when it is next asked for.
    void LoadImage(const std::string& url, Callback onComplete);

    /// Lets go of the finished pictures. Downloads go on.
    void ClearCache() { _spriteCache.clear(); }

private:
    void ProcessQueue();
    Routine LoadImageInternal(std::string url);

    std::unordered_map<std::string, SpritePtr> _spriteCache;
    /// A URL is here exactly while its download is queued or running.
    std::unordered_map<std::string, std::vector<Callback>> _pendingCallbacks;
    std::deque<std::string> _downloadQueue;
    int _currentDownloads = 0;
    TaskScope _downloads;
};

} // namespace Brackenvow
