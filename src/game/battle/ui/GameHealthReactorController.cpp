#include "game/battle/ui/GameHealthReactorController.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/data/TemplateLibrary.h"
#include "game/foundation/data/WorldItemsData.h"

namespace Brackenvow
{

GameHealthReactorUI::GameHealthReactorUI(UI::Text& text) : _text(text) {}

void GameHealthReactorUI::Initialize(Color color, std::string text)
{
    _text->SetColor(color);
    _text->SetText(std::move(text));

    GameObject& object = GetObject();
    GetTransform().SetLocalScale(0.4f);
    Tweens::Scale(object, 1, 0.25f).SetEase(Ease::OutBack);
    Tweens::Move(object, GetTransform().Position() + Axis::Up, Seconds).SetEase(Ease::Linear);
    Tween(object, Seconds, [this] {
        return [this](float share) { _text->Tint.A = std::min(1.0f, 4 * (1 - share)); };
    }).SetEase(Ease::Linear);
}

void GameHealthReactorController::Initialize()
{
    for (const Handle<WorldCreature>& creature : _runtimeData.Teams.AllCreatures())
    {
        _healthChanges += creature->HealthCurrent().OnValueChanged().Subscribe(
            [this, creature](const void*, float previous, float current) {
                OnHealthChanged(*creature, previous, current);
            });
    }
}

void GameHealthReactorController::OnHealthChanged(const WorldCreature& creature, float previous, float current) const
{
    if (previous < 0)
        return;
    constexpr float height = 1.65f;
    GameObject& popup = creature.GetObject().GetScene().Instantiate(_templates.Get(_data.Prefab));
    popup.GetTransform().SetPosition(creature.GetTransform().Position() + Axis::Up * height);

    const bool isDamage = previous > current;
    Handle(popup.GetComponent<GameHealthReactorUI>())
        ->Initialize(Color::Hex(isDamage ? 0xff0000 : 0x00ff00),
                     (isDamage ? "-" : "+") + FormatNumber(std::abs(current - previous)));
    popup.DestroyAfter(GameHealthReactorUI::Seconds);
}

} // namespace Brackenvow
