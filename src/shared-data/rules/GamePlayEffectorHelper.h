#pragma once

#include "shared-data/rules/IGamePlayEffector.h"

namespace Brackenvow::GamePlayEffectorHelper
{

/// The behaviour of a kind of effect. Throws std::out_of_range for an unknown kind. Any thread may call it.
const IGamePlayEffector& Get(CreatureAbilityEffectorDataType type);

/// The kind as a member of a group, such as IGamePlayResistanceEffector; null when it is not one.
template <class Group>
const Group* As(CreatureAbilityEffectorDataType type)
{
    return dynamic_cast<const Group*>(&Get(type));
}

inline void Tick(const AbilityEffectorDataDto& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef)
{
    Get(data.Type).Tick(data, creatureRef, castedByRef);
}

inline void PreTick(const AbilityEffectorDataDto& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef)
{
    Get(data.Type).PreTick(data, creatureRef, castedByRef);
}

inline void AfterTick(const AbilityEffectorDataDto& data, IGamePlayCreature& creatureRef,
                      IGamePlayCreature* castedByRef)
{
    Get(data.Type).AfterTick(data, creatureRef, castedByRef);
}

inline bool CheckIfOverride(const AbilityEffectorDataDto& data, const AbilityEffectorDataDto& effectorData,
                            IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef)
{
    return Get(data.Type).CheckIfOverride(data, effectorData, creatureRef, castedByRef);
}

} // namespace Brackenvow::GamePlayEffectorHelper
