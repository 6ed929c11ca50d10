#pragma once

#include "base/ScopeHooks.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

class GameRuntimeData;
class TemplateLibrary;
class WorldCreature;
struct Color;
struct GameHealthReactorData;

namespace UI
{
class Text;
}

/// A number that floats up from a creature and fades. It lives on the root of a world canvas.
class GameHealthReactorUI final : public Component
{
public:
    /// How long it shows.
    static constexpr float Seconds = 1;

    explicit GameHealthReactorUI(UI::Text& text);

    void Initialize(Color color, std::string text);

private:
    Handle<UI::Text> _text;
};

/// Shows a number over any creature whose health changes. The battle's scope owns it.
class GameHealthReactorController final : public IDisposable
{
public:
    GameHealthReactorController(GameHealthReactorData& data, GameRuntimeData& runtimeData, TemplateLibrary& templates)
        : _data(data), _runtimeData(runtimeData), _templates(templates)
    {}

    /// Once the creatures exist.
    void Initialize();
    void Dispose() override { _healthChanges.Clear(); }

private:
    void OnHealthChanged(const WorldCreature& creature, float previous, float current) const;

    const GameHealthReactorData& _data;
    const GameRuntimeData& _runtimeData;
    const TemplateLibrary& _templates;
    Subscriptions _healthChanges;
};

} // namespace Brackenvow
