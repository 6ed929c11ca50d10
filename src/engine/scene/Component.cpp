/*
 * Drives one component through its hooks. Create runs once, Refresh compares the wanted state with
 * the current one, and destruction goes through NotifyDestroy, then Retire. The owning object
 * calls the same steps for whole trees.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/World.h"

namespace Brackenvow
{

Transform& Component::GetTransform() const
{
    return _object->GetTransform();
}

World& Component::GetWorld() const
{
    return _object->GetWorld();
}

void Component::SetEnabled(bool enabled)
{
    _isEnabled = enabled;
    Refresh();
}

void Component::Destroy()
{
    if (_isEnding)
        return;
    NotifyDestroy();
    Retire();
    _object->Remove(*this);
}

CancellationToken Component::Lifetime() const
{
    if (!_lifetime)
        _lifetime.emplace();
    // Retire had no source to cancel if nobody asked earlier, so a late first call gets a
    // cancelled token.
    if (IsDestroyed())
        _lifetime->Cancel();
    return _lifetime->Token();
}

void Component::Create()
{
    if (_isCreated || _isEnding || !_object->IsActiveInHierarchy())
        return;
    _isCreated = true;
    Log::Guard([this] { OnCreate(); });
}

void Component::Refresh()
{
    const bool shouldRun = _isCreated && _isEnabled && !_isEnding && _object->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that calls back in here sees it and
    // does not repeat itself.
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;

    if (shouldRun)
    {
        GetWorld().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    }
    else
    {
        Log::Guard([this] { OnDisable(); });
        // OnDisable may have enabled the component again, and then these subscriptions belong to
        // the new run.
        if (!_isRunning)
            WhileEnabled.Clear();
    }
}

void Component::NotifyDestroy()
{
    if (std::exchange(_isEnding, true))
        return;
    // With the ending flag set, this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (_isCreated)
        Log::Guard([this] { OnDestroy(); });
}

void Component::Retire()
{
    MarkDestroyed();
    _routines.Close();
    WhileEnabled.Clear();
    UntilDestroyed.Clear();
    if (_lifetime)
        _lifetime->Cancel();
}

} // namespace Brackenvow
