/*
 * Keeps a highlight on the list of one fade at a time, and looks for a fade on enabling if it has
 * none.
 */
#include "engine/ui/views/TutorialHighlight.h"

#include "engine/scene/World.h"

namespace Brackenvow::UI
{

TutorialHighlight::TutorialHighlight(TutorialFade* fade)
{
    SetEnabled(false);
    SetFade(fade);
}

void TutorialHighlight::SetFade(TutorialFade* fade)
{
    // Leaving a fade also sweeps out the entries of highlights that are gone.
    if (_fade)
        std::erase_if(_fade->_highlights,
                      [this](const auto& highlight) { return !highlight || highlight.Get() == this; });
    _fade = fade;
    if (fade)
        fade->_highlights.emplace_back(this);
}

void TutorialHighlight::OnEnable()
{
    if (!_fade)
        SetFade(GetWorld().FindComponent<TutorialFade>(Inactive::Include));
}

} // namespace Brackenvow::UI
