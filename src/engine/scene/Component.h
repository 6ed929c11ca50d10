#pragma once

#include "base/Cancellation.h"
#include "base/Injected.h"
#include "base/TaskScope.h"
#include "engine/scene/Handle.h"

namespace Brackenvow
{

class GameObject;
class Transform;
class World;

/// One behaviour of an object, which owns it. Made by `GameObject::AddComponent`; main thread only.
///
/// A component is injected, then created, enabled, started on its first frame, updated, late-updated, disabled and
/// destroyed. On an inactive object it is injected but gets none of the rest until the object is activated. Its
/// constructor cannot reach its object or its services yet. What a hook throws is logged, and the game goes on.
class Component : public SceneItem
{
public:
    virtual ~Component() = default;

    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component from its object.
    void Destroy();

    /// Keeps `routine` going until it ends or this component is destroyed.
    TaskScope::Id StartRoutine(Routine routine) { return _routines.Start(std::move(routine)); }
    void StopAllRoutines() { _routines.StopAll(); }

    /// Cancelled when this component is destroyed. Hand it to whatever may answer late.
    CancellationToken Lifetime() const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to everything that is destroyed with it are still good.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Ended after `OnDisable`: `WhileEnabled += service.OnChanged.Subscribe(this, &View::Refresh);`
    Subscriptions WhileEnabled;
    /// Ended after `OnDestroy`.
    Subscriptions UntilDestroyed;

private:
    friend class GameObject;
    friend class World;

    void Create();
    /// Enables or disables it, to match its own switch and its object.
    void Refresh();
    void NotifyDestroy();
    void Retire();

    GameObject* _object = nullptr;
    Injection _injection;
    TaskScope _routines;
    mutable std::optional<CancellationSource> _lifetime;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _isEnding = false;
};

} // namespace Brackenvow
