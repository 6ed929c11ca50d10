#pragma once

#include "engine/ui/Node.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

/// Where a hint lies beside the place that it explains.
struct HintPlace
{
    /// Above the place or below it.
    UI::Edge Side = UI::Edge::Top;
    /// How far it lies to the right of the middle. Its pointer stays in the middle.
    float Shift = 0;
    float Width = 440;
    /// How far the window in the fade reaches beyond the place.
    float Margin = 10;
};

/// Makes `place` a step of the tutorial: a window in the fade, and a hint that points at it. Both start switched off.
/// Give it a node that holds a button, not the button's own, or the hint would sink with every press.
void AddTutorialStep(UI::Node place, const UiIds::TutorialStep& tags, const std::string& key,
                     const HintPlace& hint = {});

/// Adds the tutorial's fade, which must outlast scene loads.
void BuildTutorialViews(Scene& persistent);

} // namespace Brackenvow
