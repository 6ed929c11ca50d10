#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

/// Shows the frame rate, the slowest frame, the draw calls, the triangles and the memory in use, over everything else.
class PerformanceOverlay final : public Component
{
public:
    static Template MakeTemplate();

    explicit PerformanceOverlay(UI::Text& label) : _label(label) {}

private:
    void OnUpdate(float deltaTime) override;

    Handle<UI::Text> _label;
    int _frames = 0;
    float _seconds = 0;
    float _slowest = 0;
};

} // namespace Brackenvow
