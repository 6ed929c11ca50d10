/*
 * Fills a mission's button from its data, which must not be null.
 */
#include "game/menus/chapters/MissionUI.h"

#include "game/menus/controls/Localize.h"

namespace Brackenvow
{

void MissionUI::Initialize(std::shared_ptr<MissionData> missionData)
{
    Data = std::move(missionData);
    State = Data->State;
    Localize(*_parts.MissionName, Data->MissionName);
    _parts.Button->Interactable = State != MissionState::Locked;
    // `Looks` needs an entry for this state, or `at()` throws.
    ShowLook(_parts.Looks, State, *_parts.MissionIcon);
    ShowFirst(_parts.Stars, Data->Stars);
}

} // namespace Brackenvow
