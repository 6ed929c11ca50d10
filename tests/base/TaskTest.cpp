#include "base/Completion.h"
#include "base/RunOnWorker.h"
#include "base/SteppedClock.h"
#include "base/TaskScope.h"
#include "base/Waits.h"
#include "common/Eventually.h"
#include "common/LogCapture.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

using namespace std::chrono_literals;

class Tasks : public testing::Test
{
protected:
    void RunFrames(int count = 1)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            Time.Advance(100ms);
            Loop.BeginFrame();
            Loop.ResumeFrameWaiters();
            Loop.ResumeEndOfFrameWaiters();
        }
    }

    bool RunUntilDone(const auto& task)
    {
        return Testing::Eventually([&] {
            RunFrames();
            return task.IsDone();
        });
    }

    Routine Walk()
    {
        Trace += 'a';
        co_await NextFrame();
        Trace += 'b';
        co_await Delay(0.3);
        Trace += 'c';
    }

    Routine EndOwnerFromWithin(bool waitAgain)
    {
        co_await NextFrame();
        Scope.StopAll();
        Trace += "finishes its step";
        if (waitAgain)
        {
            co_await WaitUntil([] { return true; });
            Trace += ", but not the next";
        }
    }

    Routine Await(Routine child, std::shared_ptr<int>)
    {
        co_await child;
        Trace += ", nor does its parent go on";
    }

    static Routine Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Testing::LogCapture Logged;
    SteppedClock Time;
    Scheduler Loop{Time};
    std::string Trace;
    TaskScope Scope;
};

TEST_F(Tasks, StartAtOnceAndGoOnByFramesAndGameTime)
{
    Scope.Start(Walk());
    EXPECT_EQ(Trace, "a");
    RunFrames(3);
    EXPECT_EQ(Trace, "ab");
    RunFrames();
    EXPECT_EQ(Trace, "abc");
}

TEST_F(Tasks, EndWithTheirOwnerAndReleaseWhatTheyHold)
{
    const auto resource = std::make_shared<int>();
    const TaskScope::Id id = Scope.Start(Await(Walk(), resource));
    RunFrames();
    Scope.Stop(id);
    EXPECT_EQ(resource.use_count(), 1);

    Scope.Close();
    Scope.Start(Walk());
    RunFrames(10);
    EXPECT_EQ(Trace, "aba");
}

TEST_F(Tasks, MayEndTheirOwnOwner)
{
    for (const bool waitAgain : {false, true})
    {
        Trace.clear();
        const auto resource = std::make_shared<int>();
        Scope.Start(Await(EndOwnerFromWithin(waitAgain), resource));
        RunFrames(3);
        EXPECT_EQ(Trace, "finishes its step");
        EXPECT_EQ(resource.use_count(), 1);
    }
}

TEST_F(Tasks, FailuresReachTheAwaiterOrElseTheLogButCancellationIsSilent)
{
    CancellationSource source;
    std::vector<Task<>> both;
    both.push_back(Fail());
    both.push_back(Walk());
    Task<> awaited = WhenAll(std::move(both));
    Scope.Start(Fail());
    Scope.Start(Await(Delay(100, source.Token()), nullptr));

    source = {};
    RunFrames(4);

    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_EQ(Trace, "abc");
    EXPECT_THAT(Logged.Problems(), testing::ElementsAre("std::runtime_error: broken"));
}

TEST_F(Tasks, CompletionKeepsItsFirstResultAndCancelsOneWaiterOnly)
{
    const Completion<int> completion;
    CancellationSource source;
    CancellationSource linked = CancellationSource::Linked({source.Token(), {}});
    Task<int> cancelled = completion.Wait(linked.Token());
    Task<int> patient = completion.Wait();

    source.Cancel();
    EXPECT_THROW(cancelled.Result(), OperationCanceled);
    EXPECT_FALSE(patient.IsDone());

    completion.SetResult(1);
    completion.SetResult(2);
    EXPECT_EQ(patient.Result(), 1);
    EXPECT_EQ(completion.Wait().Result(), 1);
}

TEST_F(Tasks, WorkerResultsAndFailuresComeBackToTheMainThread)
{
    auto thread = RunOnWorker([](const CancellationToken&) { return std::this_thread::get_id(); });
    auto failing = RunOnWorker([](const CancellationToken&) { throw std::runtime_error("broken"); });

    ASSERT_TRUE(RunUntilDone(thread) && RunUntilDone(failing));
    EXPECT_NE(thread.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(Tasks, SleepingWorkersWakeOnTheClockOrOnQuitting)
{
    auto due = RunOnWorker([this](const CancellationToken& token) { return Time.Sleep(1s, token); });
    Scope.Start(RunOnWorker([](const CancellationToken& token) { EXPECT_FALSE(Clock::System().Sleep(24h, token)); }));
    ASSERT_TRUE(Testing::Eventually([&] { return Time.PendingSleeps() == std::vector<TimeSpan>{1s}; }));

    ASSERT_TRUE(RunUntilDone(due));
    EXPECT_TRUE(due.Result());
    EXPECT_TRUE(Loop.HasPendingWork());
    Loop.Workers().Stop();
}

} // namespace
} // namespace Brackenvow
