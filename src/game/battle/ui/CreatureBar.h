#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/drawing/BoxStyle.h"
#include "game/foundation/data/IconsData.h"
#include "shared-data/rules/GamePlayObservableVariable.h"
#include "shared-data/rules/IGamePlayState.h"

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

/// Lines its object's children up along its x axis, the first at its origin.
class HorizontalLayoutPlacement final : public Component
{
public:
    explicit HorizontalLayoutPlacement(float spacing = 2) : _spacing(spacing) {}

    void UpdateChildPlacement() const;

private:
    float _spacing;
};

/// The icons of the effects that act on a creature.
class StatusBar final : public Component
{
public:
    /// `icon` has a `UI::Image` on its root. Effects placed on the health bar go into `topHolder`, the others into
    /// `leftHolder`.
    StatusBar(Template icon, HorizontalLayoutPlacement& topHolder, HorizontalLayoutPlacement& leftHolder)
        : _icon(std::move(icon)), _topHolder(topHolder), _leftHolder(leftHolder)
    {}

    void AddEffector(const EffectorPtr& effector);
    void RemoveEffector(const EffectorPtr& effector);

private:
    struct StatusBarEffectorData
    {
        Handle<GameObject> VisualIcon;
        EffectorPtr Effector;
    };

    Injected<EffectorsIconsData> _icons;
    Template _icon;
    Handle<HorizontalLayoutPlacement> _topHolder;
    Handle<HorizontalLayoutPlacement> _leftHolder;
    std::vector<StatusBarEffectorData> _shown;
};

/// What floats above a creature in a battle. It is a world canvas, and so always parallel to the screen.
class CreatureBar final : public Component
{
public:
    CreatureBar(BarSprite& healthBar, Brackenvow::StatusBar& statusBar) : HealthBar(healthBar), StatusBar(statusBar) {}

    const Handle<BarSprite> HealthBar;
    const Handle<Brackenvow::StatusBar> StatusBar;
};

} // namespace Brackenvow
