/*
 * Shows an icon for each effector added, in the row that its data asks for, and remembers the pair
 * so that the icon can be found on removal.
 */
#include "game/battle/ui/StatusBar.h"

#include "engine/ui/Image.h"
#include "shared-data/rules/IGamePlayCreatureEffector.h"

namespace Brackenvow
{

void StatusBar::AddEffector(const EffectorPtr& effector)
{
    const AbilityEffectorDataDto& data = *effector->Data();
    const HorizontalLayoutPlacement& row =
        data.Placement == AbilityEffectorPlacement::Healthbar ? *_topHolder : *_leftHolder;
    GameObject& icon = row.GetObject().Instantiate(_icon);
    icon.GetComponent<UI::Image>()->Sprite = _icons->GetIcon(data.Icon);
    _shown.push_back({icon, effector});
    row.UpdateChildPlacement();
}

void StatusBar::RemoveEffector(const EffectorPtr& effector)
{
    // Takes the first match, so an effector added twice needs two removals. An unknown one is
    // ignored.
    const auto shown = std::ranges::find(_shown, effector, &StatusBarEffectorData::Effector);
    if (shown == _shown.end())
        return;
    shown->VisualIcon->Destroy();
    _shown.erase(shown);
    // The entry does not record its row, so both are laid out again.
    _topHolder->UpdateChildPlacement();
    _leftHolder->UpdateChildPlacement();
}

} // namespace Brackenvow
