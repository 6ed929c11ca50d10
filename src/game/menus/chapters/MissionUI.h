#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/campaign/ChaptersContainer.h"
#include "game/menus/controls/ObjectList.h"

#include <map>

namespace Brackenvow
{

/// How a stop on a chapter's map looks in one of its states.
struct MissionLook
{
    SpritePtr Sprite;
    /// Shown in that state alone.
    ObjectList Objects;
};

/// Shows the look of `state` and hides the others.
template <class State>
void ShowLook(const std::map<State, MissionLook>& looks, State state, UI::Image& icon)
{
    for (const auto& [each, look] : looks)
        ShowAll(look.Objects, each == state);
    icon.Sprite = looks.at(state).Sprite;
}

/// One mission's button.
class MissionUI final : public Component
{
public:
    struct Parts
    {
        ObjectList Stars;
        Handle<UI::Image> MissionIcon;
        Handle<UI::Text> MissionName;
        Handle<UI::Button> Button;
        std::map<MissionState, MissionLook> Looks;
    };

    explicit MissionUI(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(std::shared_ptr<MissionData> missionData);
    void OnClick() { OnClickEvent.Raise(Data); }

    std::shared_ptr<MissionData> Data;
    MissionState State = MissionState::Locked;
    Event<std::shared_ptr<MissionData>> OnClickEvent;

private:
    Parts _parts;
};

} // namespace Brackenvow
