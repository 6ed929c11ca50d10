#pragma once

#include "base/Cancellation.h"
#include "base/Log.h"

#include <thread>

namespace Brackenvow
{

/// A thread that lasts as long as this object: the destructor cancels its token and joins it. What it throws is logged.
class BackgroundThread
{
public:
    explicit BackgroundThread(std::function<void(const CancellationToken&)> work)
        : _thread([run = IgnoringCancellation(std::move(work)), token = _ending.Token()] {
              Log::Guard([&] { run(token); });
          })
    {}

    ~BackgroundThread()
    {
        _ending.Cancel();
        _thread.join();
    }

private:
    CancellationSource _ending;
    std::thread _thread;
};

} // namespace Brackenvow
