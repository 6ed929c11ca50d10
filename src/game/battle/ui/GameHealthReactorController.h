#pragma once

#include "base/ScopeHooks.h"
#include "base/Subscription.h"

namespace Brackenvow
{

class GameRuntimeData;
class TemplateLibrary;
class WorldCreature;
struct GameHealthReactorData;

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
