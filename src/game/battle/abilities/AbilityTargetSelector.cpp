/*
 * Works out whom one phase of a cast hits. A table maps the selector type to a pool and a way of
 * choosing, and the selection then branches on that pair. `Select` gathers the pool, waits for the
 * player's drag if this is the first phase, and stores the whole pool, random draws, the player's
 * picks or the shared rules' choice. The caster's disruption effectors bend the picks: taunts lock
 * some beforehand, and confusion may swap one afterwards.
 */
#include "game/battle/abilities/AbilityTargetSelector.h"

#include "base/EnumNames.h"
#include "base/Waits.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/abilities/MultiTargetSelectorUIHandler.h"
#include "game/battle/abilities/ZeroTargetSelectorUIHandler.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/services/RandomService.h"
#include "shared-data/rules/GamePlayEffectorHelper.h"
#include "shared-data/rules/GamePlayTargetSelectorHelper.h"

namespace Brackenvow
{

namespace
{

enum class Pool
{
    Caster,
    Enemies,
    Allies,
    Everyone,
};

enum class Choice
{
    Whole,
    Picked,
    Random,
};

struct Kind
{
    Pool From;
    Choice By;
};

Kind KindOf(AbilityTargetSelectorType type)
{
    using enum AbilityTargetSelectorType;
    static const std::map<AbilityTargetSelectorType, Kind> kinds = {
        {Self, {Pool::Caster, Choice::Whole}},
        {AllEnemies, {Pool::Enemies, Choice::Whole}},
        {AllAllies, {Pool::Allies, Choice::Whole}},
        {All, {Pool::Everyone, Choice::Whole}},
        {MultipleAllies, {Pool::Allies, Choice::Picked}},
        {MultipleEnemies, {Pool::Enemies, Choice::Picked}},
        {RandomEnemy, {Pool::Enemies, Choice::Random}},
        {RandomAlly, {Pool::Allies, Choice::Random}},
        {RandomAll, {Pool::Everyone, Choice::Random}},
    };
    const auto kind = kinds.find(type);
    if (kind == kinds.end())
        throw std::out_of_range("No target selector is known for the type " + EnumName(type) + ".");
    return kind->second;
}

const IGamePlayTargetSelectionDisruptEffector& DisruptionOf(const EffectorPtr& effector)
{
    return *GamePlayEffectorHelper::As<IGamePlayTargetSelectionDisruptEffector>(effector->Data()->Type);
}

void HighlightTargets(const CreatureList& creatures, UnitOutline outline)
{
    for (const Handle<WorldCreature>& creature : creatures)
        creature->SetCreatureOutline(outline);
}

} // namespace

// A negative count becomes 0, since `MakeHandler` casts it to an unsigned size, where -1 would
// turn into a huge number of picks.
AbilityTargetSelector::AbilityTargetSelector(GameRuntimeData& runtimeData, GameAbilityCastBorderUI& border,
                                             InputService& inputService, RandomService& randomService,
                                             AbilityTargetSelectorType type, int creaturesToSelect)
    : _runtimeData(runtimeData), _border(border), _inputService(inputService), _randomService(randomService),
      _type(type), _creaturesToSelect(std::max(creaturesToSelect, 0))
{
    // Called only for its exception: a type outside the table fails here, at creation, and not in
    // the middle of a cast.
    KindOf(type);
}

bool AbilityTargetSelector::SelectionCanBeLooped() const
{
    return KindOf(_type).By != Choice::Picked;
}

Routine AbilityTargetSelector::Select(Handle<WorldCreature> caster, int loopCount, int phaseIndex)
{
    const Choice choice = KindOf(_type).By;
    const CreatureList pool = GatherPool(caster);

    const auto handler = phaseIndex == 0 ? MakeHandler(*caster, pool) : nullptr;
    if (handler)
    {
        // Published before the wait, because the drag reaches the handler through
        // `TargetSelectionHandler`; otherwise nothing could end the wait below.
        _handler = handler;
        handler->Restore(loopCount);
        HighlightTargets(pool, choice == Choice::Whole ? UnitOutline::Target : UnitOutline::Possible);
        co_await WaitUntil([&] { return handler->IsSelectionFinished(); });
        HighlightTargets(pool, UnitOutline::None);
        if (!handler->IsSuccess())
        {
            // Leaves `_selectedCreatures` as it was, so a caller must look at `Canceled` before it
            // reads the selection.
            Canceled = true;
            co_return;
        }
    }

    if (choice == Choice::Whole)
        _selectedCreatures = pool;
    else if (choice == Choice::Random)
        _selectedCreatures = Draw(pool);
    else if (handler)
        _selectedCreatures = PlayerTargetSelection(handler->Result(), pool, GetConfusionPercentage(*caster));
    else // The drag is over by now, so the player cannot be asked.
        _selectedCreatures = AskTheRules(*caster);
}

std::vector<std::string> AbilityTargetSelector::GetMandatoryTargets(const WorldCreature& caster)
{
    std::vector<std::string> ids;
    for (const EffectorPtr& effector : caster.GetTargetDisruptionEffectors())
    {
        if (DisruptionOf(effector).IsTaunted() && effector->CastedByRef())
            ids.push_back(effector->CastedByRef()->Snapshot()->Id);
    }
    return ids;
}

float AbilityTargetSelector::GetConfusionPercentage(const WorldCreature& caster)
{
    // Chances add up without a cap: confusions of 30 and 80 give 110, which beats every roll from
    // 0 to 99.
    float chance = 0;
    for (const EffectorPtr& effector : caster.GetTargetDisruptionEffectors())
    {
        if (!DisruptionOf(effector).IsTaunted())
            chance += DisruptionOf(effector).ChanceToAttackDifferentTarget(*effector->Data());
    }
    return chance;
}

std::vector<std::string> AbilityTargetSelector::ApplyTargetDisruptionEffectors(const WorldCreature& caster,
                                                                               std::vector<std::string> possibleTargets,
                                                                               float& chanceToMiss)
{
    chanceToMiss += GetConfusionPercentage(caster);
    const std::vector<std::string> taunters = GetMandatoryTargets(caster);
    // With A and then B among the taunters, only B's id is returned. `possibleTargets` is not
    // consulted in that case, so B need not be in it.
    return taunters.empty() ? std::move(possibleTargets) : std::vector{taunters.back()};
}

CreatureList AbilityTargetSelector::GatherPool(const Handle<WorldCreature>& caster) const
{
    const Pool from = KindOf(_type).From;
    if (from == Pool::Caster)
        return {caster};
    CreatureList pool = from == Pool::Enemies  ? _runtimeData.CurrentEnemyCreatures()
                        : from == Pool::Allies ? _runtimeData.CurrentPlayerCreatures()
                                               : _runtimeData.Teams.AllCreatures();
    // Outlines, draws, picks and confusion swaps all work on this pool, so the dead must leave it
    // here. The caster's own pool has returned above without this check.
    std::erase_if(pool, [](const auto& creature) { return creature->IsDead(); });
    return pool;
}

std::shared_ptr<IUITargetSelectionHandler> AbilityTargetSelector::MakeHandler(const WorldCreature& caster,
                                                                              const CreatureList& pool) const
{
    if (KindOf(_type).By != Choice::Picked)
        return std::make_shared<ZeroTargetSelectorUIHandler>(_border);

    const std::vector<std::string> taunters = GetMandatoryTargets(caster);
    CreatureList locked = pool;
    // Keeps the pool's taunters, in the pool's order. One who has died or stands outside the pool
    // is not in it and so cannot lock a pick.
    std::erase_if(locked, [&](const auto& creature) {
        return std::find(taunters.begin(), taunters.end(), creature->Snapshot()->Id) == taunters.end();
    });
    return std::make_shared<MultiTargetSelectorUIHandler>(_inputService, _border,
                                                          static_cast<std::size_t>(_creaturesToSelect), locked, pool);
}

/// With replacement: one creature may be drawn several times.
CreatureList AbilityTargetSelector::Draw(const CreatureList& pool) const
{
    CreatureList drawn;
    // An empty pool ends the loop at once, as there is no index to draw. With two creatures and a
    // count of 3, at least one of them comes up more than once.
    while (!pool.empty() && std::ssize(drawn) < _creaturesToSelect)
        drawn.push_back(*(pool.begin() + _randomService.Next(0, static_cast<int>(pool.size()))));
    return drawn;
}

// The chance is the percentage that the effect's record holds, compared as the shared rules compare it.
CreatureList AbilityTargetSelector::PlayerTargetSelection(CreatureList result, const CreatureList& possibleTargets,
                                                          float differentTargetChance) const
{
    // The roll is one of 0 to 99, so a chance of 30 succeeds on 0 to 29, and a chance of 0 cannot
    // succeed.
    const auto roll = static_cast<float>(_randomService.Next(0, 100));
    if (!(differentTargetChance > roll) || result.empty())
        return result;

    // Copied before the erase, so that the dropped pick still counts as intended and cannot come
    // back as its own replacement.
    const CreatureList intended = result;
    result.erase(result.begin() + _randomService.Next(0, static_cast<int>(result.size())));
    for (const Handle<WorldCreature>& other : possibleTargets)
    {
        if (std::ranges::find(intended, other) != intended.end())
            continue;
        result.push_back(other);
        // With A and B picked from A, B, C and D, and A dropped, enemies end as B and C, while
        // allies end as B, C and D.
        if (KindOf(_type).From == Pool::Enemies)
            break;
    }
    return result;
}

CreatureList AbilityTargetSelector::AskTheRules(const WorldCreature& caster) const
{
    // The rules answer with their own creatures, so each one is matched by id to the battle's
    // creature below.
    const AbilityPhaseDto phase{.TargetSelectorType = _type, .CreaturesToSelect = _creaturesToSelect};
    CreatureList chosen;
    for (const IGamePlayCreature* target :
         GamePlayTargetSelectorHelper::Get(_type).SelectTargets(*_runtimeData.Room, phase, *caster.Core(), {}))
        chosen.push_back(_runtimeData.Teams.FindCreature(target->Snapshot()->Id));
    return chosen;
}

} // namespace Brackenvow
