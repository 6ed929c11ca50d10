/*
 * Pairs each holder with the tagged spot of the same index and keeps at most one of them selected.
 * A click on the creature and the holder's own OnSelected both end in Select, which sets the state
 * of every holder.
 */
#include "game/menus/main-menu/CreaturesGameUI.h"

#include "engine/ui/views/Tag.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void CreaturesGameUI::OnStart()
{
    const std::vector<UI::Tag*> tags = UI::FindAll<UI::Tag>(GetWorld(), UiIds::Tags::GameCreatures);
    for (std::size_t index = 0; index < _holders.size(); ++index)
    {
        CreatureGameHolderUI& holder = *_holders[index];
        // With four holders and three tags, the last holder gets null and is hidden, as is one
        // whose tagged object has no CreatureOnMainMenu.
        auto* slot = index < tags.size() ? tags[index]->GetObject().GetComponent<CreatureOnMainMenu>() : nullptr;
        if (!slot)
        {
            holder.GetObject().SetActive(false);
            continue;
        }
        holder.Initialize(*slot);
        const auto select = [this, index](const auto&) { Select(_holders[index].Get()); };
        UntilDestroyed += slot->OnClick.Subscribe(select);
        UntilDestroyed += holder.OnSelected.Subscribe(select);
    }
}

void CreaturesGameUI::Select(const CreatureGameHolderUI* selected)
{
    using State = CreatureGameHolderUI::State;
    for (const Handle<CreatureGameHolderUI>& holder : _holders)
    {
        // Checked first, since an empty handle would otherwise equal the nullptr that OnDisable
        // passes to deselect all.
        if (holder)
            holder->SetState(holder.Get() == selected ? State::Selected : State::Normal);
    }
}

} // namespace Brackenvow
