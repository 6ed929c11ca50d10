#pragma once

#include "base/Task.h"
#include "engine/scene/Pose.h"
#include "game/battle/abilities/AbilityPhase.h"
#include "game/battle/creatures/CreatureTypes.h"

namespace Brackenvow
{

class AudioService;
class GameObject;
class ICustomLogger;
class Sequence;
class VFXService;

/// Plays one phase of a confirmed cast in the world, and decides nothing. Its ability owns it, and applies the rules
/// between `Execute` and `AfterExecute`.
class AbilityExecutor
{
public:
    AbilityExecutor(VFXService& vfxService, AudioService& audioService, ICustomLogger& logger)
        : _vfxService(vfxService), _audioService(audioService), _logger(logger)
    {}

    virtual ~AbilityExecutor() = default;

    /// Ends when the blow or the projectiles have landed.
    virtual Routine Execute(AbilityPhase phase, Handle<WorldCreature> caster, CreatureList creatures) = 0;
    /// Brings the caster back.
    virtual Routine AfterExecute(AbilityPhase, Handle<WorldCreature>, CreatureList) { return {}; }

protected:
    enum class Ends
    {
        ByItself,
        WhenDestroyed,
    };

    /// Where the creature stands between casts: its slot, or itself when it has none.
    static Pose SlotOf(const WorldCreature& creature);

    void LogStart(std::string_view tag, const CreatureList& creatures) const;
    /// An effect on the creature and its sound. The result is empty if there is no such effect.
    Handle<GameObject> Play(const WorldCreature& creature, const std::string& effect, const std::string& sound,
                            Ends ends) const;
    void PlayEnd(const AbilityPhase& phase, const WorldCreature& target) const;
    /// One projectile for each target, all at once. Ends when the last has arrived.
    Routine Shoot(const AbilityPhase& phase, const WorldCreature& caster, const CreatureList& creatures) const;

private:
    Sequence GetSequenceByTrajectoryType(const AbilityPhase& phase, const WorldCreature& caster,
                                         const Handle<WorldCreature>& target,
                                         const Handle<GameObject>& projectile) const;

    VFXService& _vfxService;
    AudioService& _audioService;
    ICustomLogger& _logger;
};

} // namespace Brackenvow
