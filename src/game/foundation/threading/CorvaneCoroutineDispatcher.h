#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <future>

namespace Brackenvow
{

/// The main-thread work queue: any thread enqueues, and once a frame the main thread runs everything in order.
/// Work that the main thread enqueues during a drain runs in that drain; another thread's waits for the next.
///
/// The first one created becomes the instance and survives scene loads. When it is destroyed, the work that is still
/// queued is dropped.
class CorvaneCoroutineDispatcher final : public Component
{
public:
    static bool Exists();

    /// Fails if there is none.
    static CorvaneCoroutineDispatcher& Instance();

    /// What the action throws is logged, and the drain goes on. Without an instance it is dropped: answers from other
    /// threads still arrive while the game quits.
    static void Enqueue(std::function<void()> action);

    /// For another thread that has to wait until `action` has run. The future holds the action's failure, or
    /// `OperationCanceled` if the action was dropped. The main thread must never wait for it.
    static std::future<void> EnqueueAsync(std::function<void()> action);

    /// Holds the calling thread on that future, unless `token` is cancelled first.
    static void EnqueueAndWait(std::function<void()> action, const CancellationToken& token);

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;
};

} // namespace Brackenvow
