/*
 * Keeps the shown progress between 0 and 1. AnimateTo only records a motion, which OnUpdate plays
 * out and SetProgress drops.
 */
#include "engine/ui/controls/ProgressBar.h"

#include "engine/animation/Ease.h"

#include <algorithm>

namespace Brackenvow::UI
{

ProgressBar::ProgressBar(Graphic& fill, Identifier id) : Id(std::move(id)), _fill(&fill)
{
    Show(0);
}

void ProgressBar::SetProgress(float progress)
{
    _motion.reset();
    Show(progress);
}

void ProgressBar::AnimateTo(float progress)
{
    // It starts from what is shown now, so a call in mid-motion does not make the bar jump.
    _motion = Motion{_progress, progress};
}

void ProgressBar::OnUpdate(float deltaTime)
{
    if (!_motion)
        return;
    _motion->Elapsed += deltaTime;
    // Tested before the division below, so a Duration of 0 ends at once.
    if (_motion->Elapsed >= Duration)
        return SetProgress(_motion->To);
    Show(std::lerp(_motion->From, _motion->To, Evaluate(Ease::OutQuad, _motion->Elapsed / Duration)));
}

void ProgressBar::Show(float progress)
{
    _progress = progress > 0 ? std::min(progress, 1.0f) : 0;
    if (_fill)
        _fill->FillAmount = _progress;
}

} // namespace Brackenvow::UI
