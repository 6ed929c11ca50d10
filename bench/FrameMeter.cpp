#include "FrameMeter.h"

#include <ctime>
#include <thread>

namespace Brackenvow::Bench
{
namespace
{

constexpr std::chrono::microseconds ShortestFrame{16'667};

Milliseconds ProcessorTime()
{
    return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

} // namespace

FrameMeter::FrameMeter(Testing::TestEngine& engine) : _engine(engine)
{
    // The clock is stepped just before each frame.
    _onStart = engine.GetClock().OnAdvanced.Subscribe([this] {
        _processorAtStart = ProcessorTime();
        _start = RealClock::now();
    });
}

void FrameMeter::OnAfterLateUpdate(float)
{
    _updated = RealClock::now();
}

void FrameMeter::OnEndFrame()
{
    Gpu::WaitUntilIdle();
    Frames.push_back(
        {_updated - _start, RealClock::now() - _start, ProcessorTime() - _processorAtStart, Gpu::Statistics()});

    std::this_thread::sleep_until(_start + ShortestFrame);
    const auto end = RealClock::now();
    _engine.FrameTime = std::chrono::duration_cast<TimeSpan>(end - std::exchange(_lastEnd, end));
}

} // namespace Brackenvow::Bench
