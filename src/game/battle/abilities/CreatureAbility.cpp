/*
 * Runs a cast in two halves. `ExecuteClient` asks the phases' selectors for targets, loop by loop,
 * and announces them by an event; `ExecuteServer` walks a table of the same shape, animating each
 * phase and applying it through the rules' ability in `Core`. `_currentPhase` follows both walks
 * and points into `Phases`, which is const and so keeps its addresses.
 */
#include "game/battle/abilities/CreatureAbility.h"

#include "game/battle/abilities/AbilityExecutor.h"
#include "game/battle/abilities/AbilityTargetSelector.h"
#include "game/battle/creatures/WorldCreature.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

// Logs a standard exception and ends normally, so that a broken animation does not stop
// `ReplayPhase` from applying the phase.
Routine LoggingFailure(Routine routine)
{
    try
    {
        co_await routine;
    }
    catch (const std::exception&)
    {
        Log::Exception(std::current_exception());
    }
}

} // namespace

CreatureAbility::CreatureAbility(AbilityPtr core, AbilityVisualData visualData, std::vector<AbilityPhase> phases)
    : Core(std::move(core)), VisualData(std::move(visualData)), Phases(std::move(phases))
{
    if (Phases.empty())
        throw std::invalid_argument("The ability \"" + Name() + "\" has no phase.");
    _currentPhase = &Phases.front();
}

Routine CreatureAbility::ExecuteClient(Handle<WorldCreature> caster, std::optional<CreatureTargets> targetsList)
{
    if (caster->IsDead() || CoolDown() > 0 || !caster->HasActionPoints())
        co_return;

    if (!targetsList)
    {
        for (const AbilityPhase& phase : Phases)
            phase.TargetSelector->Canceled = false;
        targetsList.emplace();
        for (int loop = 0; loop < Loops(); ++loop)
        {
            std::vector<CreatureList>& chosen = targetsList->emplace_back();
            for (const AbilityPhase& phase : Phases)
            {
                _currentPhase = &phase;
                AbilityTargetSelector& selector = *phase.TargetSelector;
                // Player picks are asked for in the first loop only, and later loops reuse the
                // stored ones. With two loops over a picked and a random phase, the random one
                // selects twice. `chosen.size()` is the phase's index, because each earlier phase
                // has pushed one list.
                if (loop == 0 || selector.SelectionCanBeLooped())
                    co_await selector.Select(caster, loop, static_cast<int>(chosen.size()));
                // Returns before the event is raised, so an abandoned cast announces nothing.
                if (selector.Canceled)
                    co_return;
                chosen.push_back(selector.SelectedCreatures());
            }
        }
    }
    OnAbilityCasted.Raise(*this, *targetsList);
    _currentPhase = nullptr;
}

Routine CreatureAbility::ExecuteServer(Handle<WorldCreature> worldCaster, CreatureTargets worldPhaseTargets, int salt,
                                       std::function<void()> callback)
{
    _abilityInProcess = true;
    for (std::size_t loop = 0; std::cmp_less(loop, Loops()); ++loop)
    {
        // Missing targets shorten the replay instead of ending the method, so the cooldown, the
        // action point and the callback below still follow.
        if (loop >= worldPhaseTargets.size() || worldPhaseTargets[loop].size() < Phases.size())
            Log::Error(fmt::format("The cast of \"{0}\" lacks targets for loop {1}.", Name(), loop));
        if (loop >= worldPhaseTargets.size())
            break;
        for (std::size_t phase = 0; phase < std::min(Phases.size(), worldPhaseTargets[loop].size()); ++phase)
            co_await ReplayPhase(phase, worldCaster, worldPhaseTargets[loop][phase], salt);
    }
    // Charged once per cast, outside the loops: a cast of three loops still costs one action
    // point.
    SetCoolDown(Snapshot()->CoolDown);
    Log::Guard([&] { worldCaster->SetActionPoints(worldCaster->ActionPoints().Value() - 1); });
    _abilityInProcess = false;
    if (callback)
        callback();
}

Routine CreatureAbility::ReplayPhase(std::size_t index, Handle<WorldCreature> caster, CreatureList targets, int salt)
{
    const AbilityPhase& phase = Phases[index];
    _currentPhase = &phase;
    if (phase.Executor)
        co_await LoggingFailure(phase.Executor->Execute(phase, caster, targets));
    // Sits between the two halves of the animation, so the effects land before a melee caster runs
    // back. It runs even without an executor.
    Log::Guard([&] { ApplyPhase(index, *caster, targets, salt); });
    if (phase.Executor)
        co_await LoggingFailure(phase.Executor->AfterExecute(phase, caster, targets));
}

void CreatureAbility::ApplyPhase(std::size_t index, WorldCreature& caster, const CreatureList& targets, int salt)
{
    TargetList creatures;
    for (const Handle<WorldCreature>& target : targets)
        creatures.push_back(&*target);
    const SnapshotPtr definition = Snapshot();
    ApplyApplicators(definition->Phases->at(index), caster, creatures, salt);
    ApplyEffectors(definition->Phases->at(index), caster, creatures, salt);

    // The caster is handled apart from the targets, since it need not be one of them.
    caster.HideDroppedEffectors();
    for (const Handle<WorldCreature>& target : targets)
        target->HideDroppedEffectors();
}

void CreatureAbility::ApplyApplicators(const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                       const TargetList& creatures, int salt)
{
    Core->ApplyApplicators(phase, caster, creatures, salt);
}

void CreatureAbility::ApplyEffectors(const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                     const TargetList& creatures, int salt)
{
    Core->ApplyEffectors(phase, caster, creatures, salt);
}

} // namespace Brackenvow
