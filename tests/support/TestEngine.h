#pragma once

#include "base/SteppedClock.h"
#include "common/Paths.h"
#include "engine/platform/Engine.h"

namespace Brackenvow::Testing
{

/// The real engine with no window, on a clock that moves a frame at a time, and with a data folder of its own unless
/// the options name one. By default it draws only when a screenshot is taken.
class TestEngine
{
public:
    explicit TestEngine(EngineOptions options = {});

    /// On a clock that others share, such as a backend in the same process. It must outlive the engine.
    explicit TestEngine(SteppedClock& clock, EngineOptions options = {});

    Engine& GetEngine() { return _engine; }
    World& GetWorld() { return _engine.GetWorld(); }
    SteppedClock& GetClock() { return _clock; }

    /// One of the world's systems.
    template <class T>
    T& Get()
    {
        return GetWorld().GetSystem<T>();
    }

    /// Loads, alone, a scene that `build` makes, and runs its first frame.
    Scene& Load(std::function<void(Scene&)> build);

    /// How far the clock moves for each frame.
    TimeSpan FrameTime = std::chrono::microseconds(16'667);

    void Step(int frames = 1);

    /// Runs frames for that much of the clock's time.
    void Run(double seconds);

    /// Runs frames until `condition` holds. While a worker is busy each frame gives it a moment, so that the clock does
    /// not run away from it. The limit, in real time, only turns a hang into a failure.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition,
                                std::chrono::seconds limit = std::chrono::seconds(30));

    /// Draws the last frame and keeps it as `screenshots/<name>.png` in the preset's build folder.
    Image Screenshot(const std::string& name);

private:
    EngineOptions WithDataFolder(EngineOptions options) const;

    TemporaryDirectory _data;
    SteppedClock _ownClock;
    SteppedClock& _clock;
    Engine _engine;
};

} // namespace Brackenvow::Testing
