#pragma once

#include <memory>

namespace Brackenvow
{

/// The base of everything that a RulesLink can point at. It asks nothing of how the object is owned, so a room's
/// creature and a scene's creature can cast on each other alike.
class RulesLinkTarget
{
public:
    RulesLinkTarget(const RulesLinkTarget&) = delete;
    RulesLinkTarget& operator=(const RulesLinkTarget&) = delete;

protected:
    RulesLinkTarget() = default;
    ~RulesLinkTarget() = default;

private:
    template <class T>
    friend class RulesLink;

    std::shared_ptr<const void> _linkedLife = std::make_shared<char>();
};

/// A pointer that does not own, and reads as null once its target is destroyed. For the target's thread only.
template <class T>
class RulesLink
{
public:
    RulesLink() = default;
    RulesLink(T* target) : _target(target)
    {
        if (target)
            _life = static_cast<const RulesLinkTarget*>(target)->_linkedLife;
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace Brackenvow
