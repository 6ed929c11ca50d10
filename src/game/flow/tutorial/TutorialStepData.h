#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Identifier.h"

namespace Brackenvow
{

class GameObject;
class World;

namespace UI
{
class TutorialHighlight;
}

/// One hint of the tutorial: a window in the fade, and the words beside it. Both are authored on the screen that they
/// explain, and go with its scene.
struct TutorialStepData
{
    TutorialStepData() = default;
    /// Finds the two by their tags. Either may be missing.
    TutorialStepData(const World& world, const UI::Identifier& highlightId, const UI::Identifier& textId);

    bool IsEnabled() const;
    void Enable() const { SetEnabled(true); }
    void Disable() const { SetEnabled(false); }

    Handle<UI::TutorialHighlight> Highlight;
    Handle<GameObject> Text;

private:
    void SetEnabled(bool isEnabled) const;
};

/// The first object with that tag, if there is one.
Handle<GameObject> FindTaggedObject(const World& world, const UI::Identifier& tag);

} // namespace Brackenvow
