/*
 * Builds a strip of text at the bottom of the screen and refreshes it about twice a second. Each
 * update adds to the frame count, the time and the slowest frame; once enough time has passed, the
 * figures are written and the sums start again.
 */
#include "engine/platform/PerformanceOverlay.h"

#include "base/Scheduler.h"
#include "engine/render/Gpu.h"
#include "engine/ui/Node.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace Brackenvow
{

namespace
{

constexpr float RefreshSeconds = 0.5f;

long ResidentMegabytes()
{
    long mapped = 0;
    long resident = 0;
    // The second field of statm is the resident size in pages. If it cannot be read, the result is
    // 0.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    // The product is taken before the shift: 51200 pages of 4096 bytes give 200 MB.
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

Template PerformanceOverlay::MakeTemplate()
{
    return {"Performance Overlay", [](GameObject& root) {
                const UI::Node screen = UI::Node(root).AsScreen(2 * UI::Order::Overlay).Untouchable();
                const UI::Node strip = screen.Child("Figures").Size(520, 24).At(UI::Anchor::Bottom, 0, 4);
                strip.Box({.Fill = Color::Black.WithAlpha(0.7f), .Radius = 12})
                    .Label("Measuring…", {.Size = 14, .Wrap = false});
                root.AddComponent<PerformanceOverlay>(strip.Get<UI::Text>());
            }};
}

void PerformanceOverlay::OnUpdate(float)
{
    const float seconds = Scheduler::Current().UnscaledDeltaTime();
    ++_frames;
    _seconds += seconds;
    _slowest = std::max(_slowest, seconds);
    if (_seconds < RefreshSeconds)
        return;

    const DrawStatistics& drawn = Gpu::Statistics();
    // Past the check above `_seconds` is at least 0.5, so the division is sound: 30 frames in 0.5
    // s show as 60 fps.
    _label->SetText(fmt::format("{:.0f} fps · slowest {:.1f} ms · {} draw calls · {} triangles · {} MB",
                                static_cast<float>(_frames) / _seconds, _slowest * 1000, drawn.DrawCalls,
                                drawn.Triangles, ResidentMegabytes()));
    _frames = 0;
    _seconds = _slowest = 0;
}

} // namespace Brackenvow
