#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

#include <functional>

// What tasks wait for. Each wait looks at its token once a frame and throws OperationCanceled if it is cancelled.
namespace Brackenvow
{

Task<> NextFrame(CancellationToken token = {});
Task<> WaitFrames(int count, CancellationToken token = {});

/// Until everything of this frame has been updated and drawn.
Task<> EndOfFrame(CancellationToken token = {});

/// For `seconds` of game time, and at least until the next frame.
Task<> Delay(double seconds, CancellationToken token = {});

/// The same by the clock itself, which neither the time scale nor a stall slows down.
Task<> DelayRealTime(double seconds, CancellationToken token = {});

/// Asks at once, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

} // namespace Brackenvow
