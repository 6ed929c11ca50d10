/*
 * Fills a fixed set of slots with the account's highest-level creatures whenever it is enabled,
 * and empties them when authorization changes in either direction. A slot that already holds the
 * right creature only gets its new health; the others are initialized afresh.
 */
#include "game/menus/main-menu/CreatureShowcase.h"

namespace Brackenvow
{

void CreatureShowcase::OnCreate()
{
    UntilDestroyed += _userService->OnChangeAuthorized.Subscribe([this](bool) {
        _request = {};
        Show({});
    });
}

void CreatureShowcase::OnEnable()
{
    _request = {};
    _accountCreatureService->GetAll({_request.Token(), std::bind_front(&CreatureShowcase::Show, this)});
}

void CreatureShowcase::Show(std::vector<AccountCreatureDto> creatures)
{
    std::erase_if(creatures, [](const AccountCreatureDto& dto) { return !dto.CreatureRef; });
    // Levels 3, 7 and 5 with two slots show 7 and then 5. Equal levels keep the order of the
    // answer.
    std::ranges::stable_sort(creatures, std::greater(), [](const auto& dto) { return dto.CreatureRef->Level; });
    for (std::size_t index = 0; index < _slots.size(); ++index)
    {
        CreatureOnMainMenu& slot = *_slots[index];
        if (index >= creatures.size())
        {
            slot.Clear();
            // Without this, the same creature coming back later would count as still in place and
            // get only SetHealth.
            slot.Data.reset();
        }
        else if (slot.Data && slot.Data->CreatureId == creatures[index].CreatureId)
            slot.SetHealth(creatures[index].HealthCurrent, creatures[index].CreatureRef->HealthMax);
        else
            slot.Initialize(creatures[index]);
        slot.ShowCreatureModel();
    }
}

} // namespace Brackenvow
