/*
 * Shows a prompt for the ability being aimed and, on each update while the view is shown, lays a
 * curved row of dots towards the pointer. ShowFor picks the prompt and switches the view; OnUpdate
 * does the rest and asks the cast border whether letting go would cancel.
 */
#include "game/battle/ui/CastGuideUI.h"

#include "engine/scene/World.h"
#include "engine/ui/Group.h"
#include "engine/ui/Manager.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/ui/GameAbilityCastBorderUI.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"

namespace Brackenvow
{

namespace
{

LocalizedString PromptFor(const AbilityPhaseDto& phase)
{
    const bool isOne = phase.CreaturesToSelect == 1;
    const std::string count = std::to_string(phase.CreaturesToSelect);
    if (phase.TargetSelectorType == AbilityTargetSelectorType::MultipleEnemies)
        return {isOne ? "ID_GAME_AIM_ENEMY" : "ID_GAME_AIM_ENEMIES", {count}};
    if (phase.TargetSelectorType == AbilityTargetSelectorType::MultipleAllies)
        return {isOne ? "ID_GAME_AIM_ALLY" : "ID_GAME_AIM_ALLIES", {count}};
    return {"ID_GAME_AIM_ANYWHERE"};
}

} // namespace

void CastGuideUI::ShowFor(const CreatureAbility* ability)
{
    if (!ability)
        return _parts.View->InstantHide();
    // The prompt describes the first phase only, and the ability must have at least one.
    _parts.Prompt->SetStringReference(PromptFor(ability->Snapshot()->Phases->front()));
    _parts.View->Show();
}

void CastGuideUI::OnUpdate(float)
{
    if (!_parts.View->IsShown())
        return;
    const bool isCanceling = _parts.Border->IsMouseInside();
    _parts.CancelZone->Opacity = isCanceling ? 1 : 0.82f;
    _parts.Line->SetActive(!isCanceling);

    // The line rises from the card first, and then bends towards the finger.
    const Vector3 from = _parts.Line->GetTransform().Position();
    const Vector3 to(GetWorld().GetSystem<UI::Manager>().PointerPosition(), 0);
    // Control point of a quadratic curve. From (0, 0) to (300, 400) the distance is 500, so the
    // bend lies at (90, 525).
    const Vector3 bend(glm::mix(from.x, to.x, 0.3f), to.y + 0.25f * glm::distance(from, to), 0);
    const std::vector<GameObject*>& dots = _parts.Line->Children();
    for (std::size_t index = 0; index < dots.size(); ++index)
    {
        // Counting from index + 1 leaves no dot on the origin and puts the last one exactly on the
        // pointer: four dots get 0.25, 0.5, 0.75 and 1.
        const float share = static_cast<float>(index + 1) / static_cast<float>(dots.size());
        dots[index]->GetTransform().SetPosition(
            glm::mix(glm::mix(from, bend, share), glm::mix(bend, to, share), share));
    }
}

} // namespace Brackenvow
