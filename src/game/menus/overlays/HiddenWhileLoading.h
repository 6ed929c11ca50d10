#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Element.h"

namespace Brackenvow
{

namespace UI
{
class View;
}

/// Keeps its object and all below it out of sight while the loading screen covers the screen or fades away, and fades
/// them in once it has gone; one that comes while nothing loads shows at once. An interface in bright colours on dark
/// ones would otherwise stand out of the loading screen as it fades, as if it lay above it, long before the world.
class HiddenWhileLoading final : public UI::Element
{
public:
    static constexpr float FadeSeconds = 0.2f;

    void Adjust(const UI::Rect& rect, UI::Placement& placement) const override;

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    Handle<UI::View> _loader;
    float _presence = 1;
};

} // namespace Brackenvow
