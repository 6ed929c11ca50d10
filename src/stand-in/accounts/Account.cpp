#include "stand-in/accounts/Account.h"

#include "base/TextFormat.h"
#include "stand-in/Refusal.h"

#include <cmath>

namespace Brackenvow::StandIn
{

namespace
{

OwnedCreature Hatch(const CreatureRow& row, float healthShare, bool isTutorial)
{
    OwnedCreature creature{row, row.Id, std::ceil(row.HealthMax * healthShare), isTutorial};
    creature.Id = NewGuid();
    return creature;
}

} // namespace

Account Account::Open(const Tables& tables, std::string name, DateTime now)
{
    const NewAccountRow& gifts = tables.Economy.NewAccount;
    // More than a day, so that the first reward is waiting even on a device whose clock is a little slow.
    const DateTime yesterday = now - std::chrono::hours(25);
    Account account{.Id = NewGuid(),
                    .Name = std::move(name),
                    .Crystals = gifts.Crystals,
                    .Coins = gifts.Coins,
                    .Allowance = gifts.Allowance,
                    .Statistic = {.Level = tables.LevelAt(0).Level},
                    .LastDailyReward = yesterday};

    // Some come hurt, so that healing can be tried at once.
    const auto hatch = [&](const CreatureRow& row, bool isTutorial) {
        const float* share = gifts.HurtStarters.Find(row.Id);
        account.Creatures.push_back(Hatch(row, share ? *share : 1, isTutorial));
    };
    for (const CreatureRow& row : tables.Starters)
        hatch(row, /*isTutorial=*/false);
    for (const CreatureRow& row : tables.Tutorial.PlayerCreatures)
        hatch(row, /*isTutorial=*/true);

    for (const auto& [id, count] : gifts.Items)
        account.Stack(id).Count = count;
    for (const auto& [id, count] : gifts.TutorialItems)
        account.Stack(id, /*isTutorial=*/true).Count = count;
    return account;
}

OwnedCreature& Account::Creature(std::string_view id)
{
    if (OwnedCreature* creature = FindRow(Creatures, &OwnedCreature::Id, id))
        return *creature;
    throw Refusal(HttpStatus::NotFound, "You have no such creature.");
}

OwnedItem& Account::Stack(const std::string& productId, bool isTutorial)
{
    for (OwnedItem& item : Items)
    {
        if (item.ProductId == productId && item.IsTutorial == isTutorial)
            return item;
    }
    return Items.emplace_back(OwnedItem{std::ssize(Items) + 1, productId, isTutorial});
}

} // namespace Brackenvow::StandIn
