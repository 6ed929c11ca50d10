#pragma once

#include "base/Task.h"
#include "game/battle/abilities/IUITargetSelectionHandler.h"
#include "shared-data/records/Enumerations.h"

namespace Brackenvow
{

class GameAbilityCastBorderUI;
class GameRuntimeData;
class InputService;
class RandomService;

/// Collects the targets of one phase of the local player's cast. Its ability owns it.
///
/// The nine kinds differ only in whom they choose from and how: the whole pool, the player's picks, or random draws.
class AbilityTargetSelector
{
public:
    /// Throws std::out_of_range for an unknown type.
    AbilityTargetSelector(GameRuntimeData& runtimeData, GameAbilityCastBorderUI& border, InputService& inputService,
                          RandomService& randomService, AbilityTargetSelectorType type, int creaturesToSelect);

    /// Ends when the choice has been made or abandoned. Only a cast's first phase waits for the player.
    Routine Select(Handle<WorldCreature> caster, int loopCount, int phaseIndex);

    /// Of the latest selection that was completed.
    const CreatureList& SelectedCreatures() const { return _selectedCreatures; }
    /// Whether the loops after the first choose again.
    bool SelectionCanBeLooped() const;
    /// Of the latest wait, or null.
    IUITargetSelectionHandler* TargetSelectionHandler() const { return _handler.get(); }

    /// The ids of those who have taunted the caster.
    static std::vector<std::string> GetMandatoryTargets(const WorldCreature& caster);
    /// The sum of the caster's confusions: a percentage, of which 100 or more is certainty.
    static float GetConfusionPercentage(const WorldCreature& caster);
    /// Both at once: gives the last taunter's id alone, if there is one, and adds the confusions to `chanceToMiss`.
    static std::vector<std::string> ApplyTargetDisruptionEffectors(const WorldCreature& caster,
                                                                   std::vector<std::string> possibleTargets,
                                                                   float& chanceToMiss);

    /// The player's picks after a confusion draw, made at each call: with `differentTargetChance` percent, one pick
    /// gives way to one other enemy, or to all the other allies.
    CreatureList PlayerTargetSelection(CreatureList result, const CreatureList& possibleTargets,
                                       float differentTargetChance) const;

    /// The player abandoned the cast. The ability clears it before each attempt.
    bool Canceled = false;

private:
    CreatureList GatherPool(const Handle<WorldCreature>& caster) const;
    std::shared_ptr<IUITargetSelectionHandler> MakeHandler(const WorldCreature& caster, const CreatureList& pool) const;
    CreatureList Draw(const CreatureList& pool) const;
    CreatureList AskTheRules(const WorldCreature& caster) const;

    const GameRuntimeData& _runtimeData;
    const GameAbilityCastBorderUI& _border;
    const InputService& _inputService;
    RandomService& _randomService;
    AbilityTargetSelectorType _type;
    int _creaturesToSelect;
    std::shared_ptr<IUITargetSelectionHandler> _handler;
    CreatureList _selectedCreatures;
};

} // namespace Brackenvow
