#pragma once

namespace Brackenvow
{

/// A part of the engine that serves all scenes: input, animation, drawing, sound. The world owns it, calls its hooks
/// in the order in which the systems were added, and destroys it after every object, in the reverse order.
class System
{
public:
    virtual ~System() = default;

    /// Before any component or routine runs.
    virtual void OnBeginFrame() {}
    /// After the components' updates and the routines.
    virtual void OnAfterUpdate(float /*deltaTime*/) {}
    /// After the components' late updates, just before drawing.
    virtual void OnAfterLateUpdate(float /*deltaTime*/) {}
    /// After drawing, before destroyed objects are freed.
    virtual void OnEndFrame() {}
};

} // namespace Brackenvow
