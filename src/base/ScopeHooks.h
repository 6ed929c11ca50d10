#pragma once

// A scope drives the hooks of the objects that are bound in it under these interfaces, in the order of binding.
namespace Brackenvow
{

class IInitializable
{
public:
    virtual ~IInitializable() = default;
    /// Once, when every object of the scope exists.
    virtual void Initialize() = 0;
};

class ITickable
{
public:
    virtual ~ITickable() = default;
    /// Every frame, before the components are updated.
    virtual void Tick() = 0;
};

class IDisposable
{
public:
    virtual ~IDisposable() = default;
    /// When the scope ends, in reverse order, while all its objects still exist.
    virtual void Dispose() = 0;
};

} // namespace Brackenvow
