/*
 * Listens to the health of every creature that the teams hold when Initialize runs, and spawns a
 * popup above the creature at each change. The popup gets its colour and sign from the direction
 * of the change and is destroyed when its animation time is over.
 */
#include "game/battle/ui/GameHealthReactorController.h"
#include "game/battle/ui/GameHealthReactorUI.h"

#include "base/TextFormat.h"
#include "engine/scene/Color.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/data/GameHealthReactorData.h"
#include "game/foundation/data/TemplateLibrary.h"

namespace Brackenvow
{

void GameHealthReactorController::Initialize()
{
    for (const Handle<WorldCreature>& creature : _runtimeData.Teams.AllCreatures())
    {
        // The handlers use this controller, so the subscriptions are kept in a member that Dispose
        // clears.
        _healthChanges += creature->HealthCurrent().OnValueChanged().Subscribe(
            [this, creature](const void*, float previous, float current) {
                OnHealthChanged(*creature, previous, current);
            });
    }
}

void GameHealthReactorController::OnHealthChanged(const WorldCreature& creature, float previous, float current) const
{
    // A change that starts below zero shows no number; one that starts at exactly zero does.
    if (previous < 0)
        return;
    constexpr float height = 1.65f;
    GameObject& popup = creature.GetObject().GetScene().Instantiate(_templates.Get(_data.Prefab));
    // Has to precede the popup's Initialize, which takes the current position as the start of its
    // rise.
    popup.GetTransform().SetPosition(creature.GetTransform().Position() + Axis::Up * height);

    // From 10 to 7 gives a red minus with the amount 3, and from 7 to 10 a green plus.
    const bool isDamage = previous > current;
    Handle(popup.GetComponent<GameHealthReactorUI>())
        ->Initialize(Color::Hex(isDamage ? 0xff0000 : 0x00ff00),
                     (isDamage ? "-" : "+") + FormatNumber(std::abs(current - previous)));
    popup.DestroyAfter(GameHealthReactorUI::Seconds);
}

} // namespace Brackenvow
