/*
 * Scales a fill horizontally and writes a number beside it. Init sets the reference width and
 * maximum, so it comes before Follow passes on changes.
 */
#include "game/battle/ui/BarSprite.h"

#include "base/Saturate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

BarSprite::BarSprite(UI::Panel& current, UI::Text& value, const UI::BoxStyle& enemyFill)
    : _current(current), _value(value), _enemyFill(enemyFill)
{}

void BarSprite::Init(float curValue, float maxValue)
{
    // The present scale is taken as the full width, so Init must run before the fill has shrunk.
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
    // With a full width of 2, health 20 of 80 gives 0.5.
    scale.x = _valueMax > 0 ? _widthMax * std::clamp(value / _valueMax, 0.0f, 1.0f) : 0;
    _current->GetTransform().SetLocalScale(scale);
    _value->SetText(std::to_string(Saturate<int>(value)));
}

} // namespace Brackenvow
