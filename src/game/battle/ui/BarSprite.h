#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/drawing/BoxStyle.h"
#include "shared-data/rules/GamePlayObservableVariable.h"

namespace Brackenvow
{

namespace UI
{
class Panel;
class Text;
} // namespace UI

/// A health bar: a fill whose width follows the health, and the number.
class BarSprite final : public Component
{
public:
    BarSprite(UI::Panel& current, UI::Text& value, const UI::BoxStyle& enemyFill);

    void Init(float curValue, float maxValue);
    void Follow(const IReadOnlyGamePlayObservableVariable<float>& health);
    /// Tells the two sides apart when they mingle.
    void ShowAsEnemy();

private:
    void OnDataChanged(float value);

    Handle<UI::Panel> _current;
    Handle<UI::Text> _value;
    UI::BoxStyle _enemyFill;
    float _widthMax = 1;
    float _valueMax = 1;
};

} // namespace Brackenvow
