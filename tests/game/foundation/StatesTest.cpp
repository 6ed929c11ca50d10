/*
 * Checks the chain of states that App starts, the log file and the dispatcher's work queue.
 * Starting enters Waiting from its own OnEnter, and Waiting enters Resting when the Doorbell
 * rings; LogCapture then shows the exact order of exits and entries. The log file and queue tests
 * use worker threads, but join each one before looking at the result, so that the outcome doesn't
 * hang on timing.
 */
#include "base/Waits.h"
#include "common/LogCapture.h"
#include "game/foundation/logging/FileLoggerService.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/states/App.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/threading/CorvaneCoroutineDispatcher.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Brackenvow
{
namespace
{

using namespace Testing;
using testing::ElementsAre;
using Dispatcher = CorvaneCoroutineDispatcher;

// Gives the text expected for an information entry: the tag stays outside the colour and only the
// message is inside it.
std::string Info(const std::string& tag, const std::string& message)
{
    return tag + ": <color=#7fe687>" + message + "</color>";
}

struct Doorbell
{
    Event<> OnRing;
};

struct Resting final : State
{
    Resting(StateController& controller, ICustomLogger& logger, std::string name)
        : State(controller, logger), Name(name)
    {}
    std::string LogTag() const override { return Name; }
    void OnEnter() override {}

    std::string Name;
};

/// Leaves from inside a subscription, with a routine still to run.
struct Waiting final : State
{
    Waiting(StateController& controller, ICustomLogger& logger) : State(controller, logger) {}
    std::string LogTag() const override { return "Waiting"; }

    void OnEnter() override
    {
        // The bell rings before this routine's delay is over, and the test's Run(2) afterwards
        // outlasts the delay. A routine that survived its state would therefore add an error to
        // the expected list.
        StartRoutine(Complain());
        // Enter replaces this state while its callback is still running, and the next line reads
        // Logger and LogTag from it, so the object has to live until the callback returns. The
        // test rings twice and expects one reaction, as the subscription must end with the state.
        WhileCurrent += Bell->OnRing.Subscribe([this] {
            Factories->Enter<Resting>(Controller, std::string("Resting"));
            Logger.OnLogInfo(LogTag(), "still in memory");
        });
    }

    Routine Complain()
    {
        co_await Delay(1);
        Logger.OnLogError(LogTag(), "outlived its state");
    }

    Injected<Doorbell> Bell;
    Injected<StatesFactoryProviderService> Factories;
};

// Changes state while it is still being entered; its own exit must be logged before Waiting's
// entry.
struct Starting final : State
{
    Starting(StateController& controller, ICustomLogger& logger) : State(controller, logger) {}
    std::string LogTag() const override { return "Starting"; }
    void OnEnter() override { Factories->Enter<Waiting>(Controller); }

    Injected<StatesFactoryProviderService> Factories;
};

TEST(App, StartsAfterThreeFramesAndRunsAChainOfStates)
{
    TestEngine engine;
    const LogCapture log;
    Scene& project = engine.GetWorld().PersistentScene();
    Container& scope = project.GetScope();
    project.Build([&](Scene&) {
        scope.BindInstance<ICustomLogger>(std::make_shared<Logger>(true));
        scope.BindNew<Doorbell>();
        scope.BindNew<ImageCache>();
        scope.BindNew<StatesFactoryProviderService>();
        // Starting's factory is bound in the scope, while the other two are registered with the
        // provider. That is why the provider can't create Starting at the end of the test.
        scope.BindNew<StateFactory<Starting>, IStateFactory>();
        scope.Resolve<StatesFactoryProviderService>().RegisterFactories<Waiting, Resting>(scope);
        project.CreateObject("App").AddComponent<App>();
    });

    engine.Step(3);
    EXPECT_THAT(log.Texts(), testing::IsEmpty());
    engine.Step();
    scope.Resolve<Doorbell>().OnRing.Raise();
    scope.Resolve<Doorbell>().OnRing.Raise();
    engine.Run(2);
    // Resting is current by now, so the message has to carry its tag.
    engine.GetWorld().ReportFocus(false);

    EXPECT_THAT(log.Texts(), ElementsAre(Info("App:", "App has started."), Info("Starting", "Entered state"),
                                         Info("Starting", "Exited state"), Info("Waiting", "Entered state"),
                                         Info("Waiting", "Exited state"), Info("Resting", "Entered state"),
                                         Info("Waiting", "still in memory"),
                                         Info("Resting", "Application focus changed to False.")));

    StateController other;
    EXPECT_THAT(
        [&] { scope.Resolve<StatesFactoryProviderService>().Create<Starting>(other); },
        testing::ThrowsMessage<std::logic_error>(testing::ContainsRegex("^No factory found for type .*Starting")));
}

TEST(LogFile, HoldsThisRunsEntriesOfTheMainThread)
{
    const TemporaryDirectory folder;
    // Text from an earlier run must be gone at the end, which shows that the file is started
    // afresh.
    std::ofstream(folder.Path() / "log.txt") << "the run before";
    const FileLoggerService mirror(folder.Path());

    // Two of these four entries may reach the file: the disabled logger's and the worker's must be
    // missing. The warning is filed under "Log".
    Logger(true).OnLogWarning("Shop", "closed");
    Logger(false).OnLogError("Shop", "silenced");
    std::thread([] { Log::Info("from a worker"); }).join();
    Log::Error("plain");

    std::stringstream text;
    text << std::ifstream(mirror.FilePath()).rdbuf();
    EXPECT_EQ(text.str(), "Log: Shop: <color=yellow>closed</color>\n\n\nError: plain\n\n\n");
}

TEST(WorkQueue, RunsInOrderPastFailuresAndKeepsItsFirstInstance)
{
    TestEngine engine;
    const LogCapture log;
    Scene& scene = engine.GetWorld().ActiveScene();
    EXPECT_THROW(Dispatcher::Instance(), std::logic_error);
    Dispatcher& first = scene.CreateObject("First").AddComponent<Dispatcher>();
    // A second dispatcher that comes and goes must leave the first one as the instance.
    scene.CreateObject("Second").AddComponent<Dispatcher>().Destroy();
    ASSERT_EQ(&Dispatcher::Instance(), &first);

    std::string order;
    // A and B are queued first. While A runs it adds C from the main thread and D from another
    // one: C still runs in this step, behind B, but D waits for the next. A's exception is logged
    // once and holds nothing up.
    std::thread([&] {
        Dispatcher::Enqueue([&] {
            order += 'A';
            Dispatcher::Enqueue([&] { order += 'C'; });
            std::thread([&] { Dispatcher::Enqueue([&] { order += 'D'; }); }).join();
            throw std::runtime_error("broken");
        });
        Dispatcher::Enqueue([&] { order += 'B'; });
    }).join();
    engine.Step();
    EXPECT_EQ(order, "ABC");
    engine.Step();
    EXPECT_EQ(order, "ABCD");
    EXPECT_EQ(log.Count("broken"), 1);

    std::future<void> failing = Dispatcher::EnqueueAsync([] { throw std::range_error("refused"); });
    engine.Step();
    EXPECT_THROW(failing.get(), std::range_error);

    // No step follows, so destroying the dispatcher has to settle the future instead of leaving
    // its caller waiting.
    std::future<void> dropped = Dispatcher::EnqueueAsync([] {});
    first.Destroy();
    EXPECT_THROW(dropped.get(), OperationCanceled);
}

} // namespace
} // namespace Brackenvow
