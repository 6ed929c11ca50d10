#pragma once

#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

class AbilityFactory;
class Container;
class CreatureGenerator;
class GameObject;
class Player;
class TemplateLibrary;
class WorldCreature;
struct PlayerWorldItemsHolder;

/// Turns a room's creature into one that stands in the world, with its bar and its abilities. The battle's scope
/// owns it.
class CreatureFactory
{
public:
    CreatureFactory(Container& container, AbilityFactory& abilityFactory, CreatureGenerator& generator,
                    PlayerWorldItemsHolder& worldItems, TemplateLibrary& templates)
        : _container(container), _abilityFactory(abilityFactory), _generator(generator), _worldItems(worldItems),
          _templates(templates)
    {}

    /// A new child of `slot`. Its model follows a little later: see `WorldCreature::IsVisualsReady`.
    WorldCreature& Create(const CreaturePtr& creature, Player& player, GameObject& slot);

private:
    void CreateAbilities(WorldCreature& creature);

    Container& _container;
    AbilityFactory& _abilityFactory;
    CreatureGenerator& _generator;
    const PlayerWorldItemsHolder& _worldItems;
    const TemplateLibrary& _templates;
};

} // namespace Brackenvow
