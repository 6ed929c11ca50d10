/*
 * Draws a creature's health fill and its rows of effect icons. StatusBar creates an icon per added
 * effector, remembers the pair so that it can find the icon again on removal, and has
 * HorizontalLayoutPlacement space out the row after each change.
 */
#include "game/battle/ui/CreatureBar.h"

#include "base/Saturate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "shared-data/rules/IGamePlayCreatureEffector.h"

namespace Brackenvow
{

BarSprite::BarSprite(UI::Panel& current, UI::Text& value, const UI::BoxStyle& enemyFill)
    : _current(current), _value(value), _enemyFill(enemyFill)
{}

void BarSprite::Init(float curValue, float maxValue)
{
    // Init measures the fill as it stands, so it belongs before any change of health has rescaled
    // it.
    _widthMax = _current->GetTransform().LocalScale().x;
    _valueMax = maxValue;
    OnDataChanged(curValue);
}

void BarSprite::Follow(const IReadOnlyGamePlayObservableVariable<float>& health)
{
    UntilDestroyed +=
        health.OnValueChanged().Subscribe([this](const void*, float, float value) { OnDataChanged(value); });
}

void BarSprite::ShowAsEnemy()
{
    _current->Style = _enemyFill;
}

void BarSprite::OnDataChanged(float value)
{
    Vector3 scale = _current->GetTransform().LocalScale();
    // Only the fill is clamped: 120 of 100 shows a full bar, yet the number reads 120. A maximum
    // of 0 or less empties the fill.
    scale.x = _valueMax > 0 ? _widthMax * std::clamp(value / _valueMax, 0.0f, 1.0f) : 0;
    _current->GetTransform().SetLocalScale(scale);
    _value->SetText(std::to_string(Saturate<int>(value)));
}

void HorizontalLayoutPlacement::UpdateChildPlacement() const
{
    float x = 0;
    for (GameObject* child : GetObject().Children())
    {
        // Child order decides the place: with a spacing of 0.5 the children stand at 0, 0.5 and 1.
        child->GetTransform().SetLocalPosition({x, 0, 0});
        x += _spacing;
    }
}

void StatusBar::AddEffector(const EffectorPtr& effector)
{
    const AbilityEffectorDataDto& data = *effector->Data();
    // Every placement other than Healthbar goes to the left row.
    const HorizontalLayoutPlacement& row =
        data.Placement == AbilityEffectorPlacement::Healthbar ? *_topHolder : *_leftHolder;
    GameObject& icon = row.GetObject().Instantiate(_icon);
    icon.GetComponent<UI::Image>()->Sprite = _icons->GetIcon(data.Icon);
    _shown.push_back({icon, effector});
    row.UpdateChildPlacement();
}

void StatusBar::RemoveEffector(const EffectorPtr& effector)
{
    const auto shown = std::ranges::find(_shown, effector, &StatusBarEffectorData::Effector);
    // Removing an effector that has no icon here changes nothing.
    if (shown == _shown.end())
        return;
    shown->VisualIcon->Destroy();
    _shown.erase(shown);
    // Both rows are laid out again, which spares working out where the icon stood.
    _topHolder->UpdateChildPlacement();
    _leftHolder->UpdateChildPlacement();
}

} // namespace Brackenvow
