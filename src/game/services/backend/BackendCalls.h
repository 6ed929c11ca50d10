#pragma once

#include "base/Completion.h"
#include "base/Reply.h"
#include "base/Scheduler.h"
#include "client-sdk/http/HttpCustomRequest.h"
#include "game/foundation/logging/ICustomLogger.h"
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"

namespace Brackenvow::SDKWrappers
{

/// The ways in which the game's services call the SDK: the call waits on a worker, and its outcome comes back through
/// the main-thread work queue, behind the events that the SDK raised meanwhile. Main thread only.
///
/// The queue is dropped before the project's services end, so their handlers may capture `this`.
class BackendCalls
{
public:
    using FailureHandler = std::function<void(const std::string& text)>;

    explicit BackendCalls(ICustomLogger& logger) : _logger(logger) {}

    /// Hands the result of `work(token)` to `onResult`. If it throws, that is logged under `tag` and told to
    /// `onFailure`.
    template <class Work, class OnResult>
    void Run(std::string tag, Work work, OnResult onResult, FailureHandler onFailure = {}) const
    {
        Start(std::move(work), std::move(onResult),
              [self = *this, tag = std::move(tag), fail = std::move(onFailure)](const std::exception_ptr& failure) {
                  self.Report(tag, Log::Describe(failure), fail);
              });
    }

    /// Hands the record of a successful answer to `onData`. Every other outcome is logged under `tag` and told to
    /// `onFailure`.
    template <class T, class OnData>
    void Send(std::string tag, Sdk::RequestPtr<T> request, OnData onData, FailureHandler onFailure = {}) const
    {
        const auto onAnswer = [self = *this, tag, onData, onFailure](Sdk::HttpCustomResponse<T> response) {
            if (response.Data)
                onData(std::move(*response.Data));
            else
                self.Report(tag, ErrorText(response), onFailure);
        };
        Run(tag, Executing(std::move(request)), onAnswer, onFailure);
    }

    template <class T>
    void Send(std::string tag, Sdk::RequestPtr<T> request, Reply<const T&> reply) const
    {
        Send(std::move(tag), std::move(request), reply, FailureOf(reply));
    }

    /// The record, or none after an error answer, which is logged. A request that fails is thrown, unlogged.
    template <class T>
    Task<std::optional<T>> Await(std::string tag, Sdk::RequestPtr<T> request) const
    {
        const BackendCalls self = *this; // The task may outlive this object.
        Sdk::HttpCustomResponse<T> response = co_await Await(Executing(std::move(request)));
        if (!response.Data)
            self.Report(tag, ErrorText(response), {});
        co_return std::move(response.Data);
    }

    /// The result of `work(token)`, or its failure thrown.
    template <class Work, class Result = std::invoke_result_t<Work&, const CancellationToken&>>
    static Task<Result> Await(Work work)
    {
        const Completion<Result> outcome;
        Start(
            std::move(work), [outcome](Result result) { outcome.SetResult(std::move(result)); },
            [outcome](const std::exception_ptr& failure) { outcome.SetFailure(failure); });
        return outcome.Wait();
    }

    template <class T>
    static auto Executing(Sdk::RequestPtr<T> request)
    {
        return [unsent = std::move(request)](const CancellationToken& token) { return unsent->Execute(token); };
    }

    template <class... Args>
    static FailureHandler FailureOf(Reply<Args...> reply)
    {
        return [asker = std::move(reply)](const std::string& text) { asker.Fail(text); };
    }

    static std::string ErrorText(const Sdk::HttpOutcome& outcome);

private:
    template <class Work, class OnResult, class OnThrow>
    static void Start(Work work, OnResult onResult, OnThrow onThrow)
    {
        // The handlers belong to the main thread, so the worker only carries them, and hands them back whole.
        auto handlers = std::make_shared<std::pair<OnResult, OnThrow>>(std::move(onResult), std::move(onThrow));
        Scheduler::Current().Workers().Run(
            [call = std::move(work), carried = std::move(handlers)](const CancellationToken& token) mutable {
                std::function<void()> handle;
                try
                {
                    handle = [result = call(token), back = std::move(carried)]() mutable {
                        back->first(std::move(result));
                    };
                }
                catch (...)
                {
                    handle = [failure = std::current_exception(), back = std::move(carried)] { back->second(failure); };
                }
                CorvaneCoroutineDispatcher::Enqueue(std::move(handle));
            });
    }

    void Report(const std::string& tag, const std::string& text, const FailureHandler& onFailure) const;

    ICustomLogger& _logger;
};

} // namespace Brackenvow::SDKWrappers
