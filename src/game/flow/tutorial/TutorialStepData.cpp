/*
 * Finds a hint's highlight and text by tag, and switches the two together.
 */
#include "game/flow/tutorial/TutorialStepData.h"

#include "engine/ui/views/Tag.h"
#include "engine/ui/views/TutorialHighlight.h"

namespace Brackenvow
{

TutorialStepData::TutorialStepData(const World& world, const UI::Identifier& highlightId, const UI::Identifier& textId)
    : Highlight(UI::FindTagged<UI::TutorialHighlight>(world, highlightId)), Text(FindTaggedObject(world, textId))
{}

bool TutorialStepData::IsEnabled() const
{
    return Highlight && Highlight->IsEnabled();
}

void TutorialStepData::SetEnabled(bool isEnabled) const
{
    // Both or neither: with one missing, Enable and Disable do nothing, as they do on a
    // default-constructed step.
    if (!Highlight || !Text)
        return;
    Highlight->SetEnabled(isEnabled);
    Text->SetActive(isEnabled);
}

Handle<GameObject> FindTaggedObject(const World& world, const UI::Identifier& tag)
{
    const UI::Tag* found = UI::Find<UI::Tag>(world, tag);
    // A tag that is not found gives an empty handle.
    return found ? &found->GetObject() : nullptr;
}

} // namespace Brackenvow
