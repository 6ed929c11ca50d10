#pragma once

#include "engine/ui/views/TutorialFade.h"

namespace Brackenvow::UI
{

/// While it is enabled, its object's rectangle shows and can be touched through a fade. It is disabled at first.
class TutorialHighlight final : public Element
{
public:
    /// Without a fade it takes the first one that it finds in the scenes when it is enabled.
    explicit TutorialHighlight(TutorialFade* fade = nullptr);

    /// How far the window reaches beyond the rectangle.
    float Margin = 10;

    void SetFade(TutorialFade* fade);

protected:
    void OnEnable() override;

private:
    Handle<TutorialFade> _fade;
};

} // namespace Brackenvow::UI
