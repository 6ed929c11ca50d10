#pragma once

#include "engine/animation/Sequence.h"
#include "game/battle/creatures/CreatureTypes.h"

namespace Brackenvow::TrajectoryHelpers
{

// Each appends a projectile's flight, of that many seconds, to the sequence.
void LinearTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration);
void ParabolicTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration);
void FromAboveTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration);
/// It appears on the target, and stays there.
void NoneTrajectory(const WorldCreature& target, GameObject& projectile, Sequence& sequence, float duration);

} // namespace Brackenvow::TrajectoryHelpers
