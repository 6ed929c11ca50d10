#pragma once

#include "engine/render/Gpu.h"
#include "support/TestEngine.h"

namespace Brackenvow::Bench
{

using RealClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrameCost
{
    /// The game's work, without drawing.
    Milliseconds Update;
    /// Until the picture is finished.
    Milliseconds Whole;
    /// Over all threads, which a busy machine disturbs less.
    Milliseconds Processor;
    DrawStatistics Drawn;
};

/// Runs a test engine that draws as a window would, in real time and at no more than 60 frames a second, and notes
/// what each frame costs. It must be the world's last system.
class FrameMeter final : public System
{
public:
    explicit FrameMeter(Testing::TestEngine& engine);

    std::vector<FrameCost> Frames;

    void OnAfterLateUpdate(float) override;
    void OnEndFrame() override;

private:
    Testing::TestEngine& _engine;
    RealClock::time_point _start;
    RealClock::time_point _updated;
    RealClock::time_point _lastEnd = RealClock::now();
    Milliseconds _processorAtStart{};
    Subscription _onStart;
};

} // namespace Brackenvow::Bench
