#pragma once

#include "base/Scheduler.h"
#include "base/Task.h"

#include <variant>

namespace Brackenvow
{

/// Calls `work(const CancellationToken&)` on a worker thread and continues on the main thread with its result or its
/// failure. The token is cancelled when the program quits.
///
/// Stopping the task drops the result but not the work, so `work` must own what it uses: capture by value.
template <class Work, class Result = std::invoke_result_t<Work&, const CancellationToken&>>
Task<Result> RunOnWorker(Work work)
{
    struct Job
    {
        std::optional<Work> Call;
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> Value;
        std::exception_ptr Failure;
        WaitList Waiter;

        void Run(const CancellationToken& token)
        {
            try
            {
                if constexpr (std::is_void_v<Result>)
                    (*Call)(token);
                else
                    Value.emplace((*Call)(token));
            }
            catch (...)
            {
                Failure = std::current_exception();
            }
            Call.reset();
        }
    };

    const auto job = std::make_shared<Job>();
    job->Call.emplace(std::move(work));

    Scheduler& scheduler = Scheduler::Current();
    scheduler.Workers().Run([running = job, &scheduler](const CancellationToken& token) mutable {
        running->Run(token);
        // Handed over whole, so that the result is always destroyed on the main thread.
        scheduler.Post([finished = std::move(running)] { finished->Waiter.WakeAll(); });
    });
    co_await job->Waiter;

    if (job->Failure)
        std::rethrow_exception(job->Failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*job->Value);
}

} // namespace Brackenvow
