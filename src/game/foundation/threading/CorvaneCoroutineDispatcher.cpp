/*
 * Carries actions from any thread to the main one. They gather in a queue under a mutex; each
 * update takes the whole queue and runs it as a private batch. Waiting callers get a future, which
 * is also settled when their action is dropped.
 */
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Brackenvow
{

namespace
{

using WorkItems = std::deque<std::function<void()>>;

std::mutex queueMutex;
WorkItems executionQueue;
std::atomic<CorvaneCoroutineDispatcher*> instance = nullptr;

// The drain works on a batch of its own instead of holding the lock, so that an action may wait for a thread that is
// about to enqueue.
thread_local WorkItems* draining = nullptr;

// The caller receives the actions after the lock is released, so destroying dropped ones does not
// happen under the mutex.
WorkItems TakeQueued()
{
    const std::lock_guard lock(queueMutex);
    return executionQueue.empty() ? WorkItems() : std::exchange(executionQueue, {});
}

/// An action with a waiter, who is released however the action ends.
class AwaitedAction
{
public:
    explicit AwaitedAction(std::function<void()> action) : _action(std::move(action)) {}

    ~AwaitedAction()
    {
        if (_action)
            _done.set_exception(std::make_exception_ptr(OperationCanceled()));
    }

    std::future<void> Future() { return _done.get_future(); }

    void Run()
    {
        try
        {
            // Emptied before the call, so that the destructor knows the action ran, even if it
            // threw, and does not settle the promise twice.
            std::exchange(_action, nullptr)();
            _done.set_value();
        }
        catch (...)
        {
            _done.set_exception(std::current_exception());
        }
    }

private:
    std::function<void()> _action;
    std::promise<void> _done;
};

} // namespace

bool CorvaneCoroutineDispatcher::Exists()
{
    return instance != nullptr;
}

CorvaneCoroutineDispatcher& CorvaneCoroutineDispatcher::Instance()
{
    CorvaneCoroutineDispatcher* dispatcher = instance;
    if (!dispatcher)
        throw std::logic_error("CorvaneMainThreadDispatcher could not find the CorvaneMainThreadDispatcher object. "
                               "Please ensure you have added the MainThreadExecutor Prefab to your scene.");
    return *dispatcher;
}

void CorvaneCoroutineDispatcher::Enqueue(std::function<void()> action)
{
    // Only the draining thread sees its batch here, so no lock is needed. Appending to a deque
    // leaves the running action at the front in place.
    if (draining)
        return draining->push_back(std::move(action));

    const std::lock_guard lock(queueMutex);
    // Tested under the lock: `OnDestroy` clears the instance before it empties the queue, so no
    // action can slip in behind it and stay.
    if (Exists())
        executionQueue.push_back(std::move(action));
}

std::future<void> CorvaneCoroutineDispatcher::EnqueueAsync(std::function<void()> action)
{
    auto awaited = std::make_shared<AwaitedAction>(std::move(action));
    std::future<void> done = awaited->Future();
    // Shared, because `std::function` needs a copyable callable and a promise is not one. If
    // `Enqueue` drops it, the last owner goes and the future reports the cancellation.
    Enqueue([work = std::move(awaited)] { work->Run(); });
    return done;
}

void CorvaneCoroutineDispatcher::EnqueueAndWait(std::function<void()> action, const CancellationToken& token)
{
    std::future<void> done = EnqueueAsync(std::move(action));
    // Wakes every 10 ms to look at the token. A cancelled wait does not withdraw the action, which
    // may still run later, so it must not refer to the caller's locals.
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        token.ThrowIfCancellationRequested();
    done.get();
}

void CorvaneCoroutineDispatcher::OnCreate()
{
    if (Exists())
        return;
    instance = this;
    GetObject().MakePersistent();
}

void CorvaneCoroutineDispatcher::OnUpdate(float)
{
    WorkItems batch = TakeQueued();
    draining = &batch;
    // Actions added meanwhile prolong this loop; one that always enqueues itself again would never
    // let the frame end.
    for (; !batch.empty(); batch.pop_front())
        Log::Guard(batch.front());
    // The batch is a local, so the pointer must not outlive this call.
    draining = nullptr;
}

void CorvaneCoroutineDispatcher::OnDestroy()
{
    // A surplus dispatcher must not take the instance or its queue down with it.
    if (instance != this)
        return;
    instance = nullptr;
    TakeQueued();
}

} // namespace Brackenvow
