/*
 * Drives the engine one frame at a time on a stepped clock. Load, Run and RunUntil all go through
 * Step, which advances the clock by FrameTime and then runs a frame. Run counts time on that
 * clock, whereas RunUntil counts its limit in real time.
 */
#include "support/TestEngine.h"

#include <thread>

namespace Brackenvow::Testing
{

TestEngine::TestEngine(EngineOptions options) : _clock(_ownClock), _engine(WithDataFolder(std::move(options)), _clock)
{}

TestEngine::TestEngine(SteppedClock& clock, EngineOptions options)
    : _clock(clock), _engine(WithDataFolder(std::move(options)), _clock)
{}

// Both constructors call this while they build _engine, which works because _data is declared
// ahead of it.
EngineOptions TestEngine::WithDataFolder(EngineOptions options) const
{
    if (options.DataFolder.empty())
        options.DataFolder = _data.Path();
    return options;
}

Scene& TestEngine::Load(std::function<void(Scene&)> build)
{
    GetWorld().RegisterScene("Test", {std::move(build)});
    Scene& scene = GetWorld().LoadScene("Test", LoadSceneMode::Single);
    Step();
    return scene;
}

void TestEngine::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        _clock.Advance(FrameTime);
        _engine.RunFrame();
    }
}

void TestEngine::Run(double seconds)
{
    // At the default FrameTime, 0.05 seconds take three frames, since two reach only 33.334 ms.
    const auto end = _clock.Elapsed() + std::chrono::duration<double>(seconds);
    while (_clock.Elapsed() < end)
        Step();
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first frame, so none runs if it already holds.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (_engine.GetScheduler().HasPendingWork())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return true;
}

Image TestEngine::Screenshot(const std::string& name)
{
    const auto folder = ProgramDirectory() / "../screenshots";
    std::filesystem::create_directories(folder);
    Image picture = _engine.Screenshot();
    picture.SavePng(folder / (name + ".png"));
    return picture;
}

} // namespace Brackenvow::Testing
