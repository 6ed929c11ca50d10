#pragma once

#include "engine/ui/Element.h"

namespace Brackenvow
{

class CreatureAbility;
class GameAbilityCastBorderUI;
class LocalizeStringCustomEvent;

namespace UI
{
class Group;
class ViewContainer;
} // namespace UI

/// What shows while a card is aimed: a line of dots from the card to the finger, what to do, and the cancel zone.
class CastGuideUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::ViewContainer> View;
        Handle<LocalizeStringCustomEvent> Prompt;
        Handle<GameAbilityCastBorderUI> Border;
        /// Lights up while the finger is in it.
        Handle<UI::Group> CancelZone;
        /// The dots are this one's children, the last of which sits under the finger. The line starts at its origin.
        Handle<GameObject> Line;
    };

    explicit CastGuideUI(Parts parts) : _parts(std::move(parts)) {}

    /// Null hides it.
    void ShowFor(const CreatureAbility* ability);

private:
    void OnUpdate(float deltaTime) override;

    Parts _parts;
};

} // namespace Brackenvow
