#pragma once

#include <memory>
#include <stdexcept>

namespace Brackenvow
{

/// What objects and components have in common: a scene owns them, and everyone else holds a `Handle`.
class SceneItem
{
public:
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    /// The memory of a destroyed item stays until the end of the frame, so it may destroy itself and then return.
    bool IsDestroyed() const { return !*_isAlive; }

protected:
    SceneItem() = default;
    ~SceneItem() { MarkDestroyed(); }
    void MarkDestroyed() { *_isAlive = false; }

private:
    template <class>
    friend class Handle;

    const std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// A weak reference to an object or a component, which tests false once that is destroyed. Using it then throws.
/// Two handles are equal if they were made from the same item, destroyed or not. Main thread only.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* item) : _item(item), _isAlive(item ? static_cast<const SceneItem*>(item)->_isAlive : nullptr) {}
    Handle(T& item) : Handle(&item) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Handle(const Handle<Derived>& other) : _item(other.Get()), _isAlive(other._isAlive)
    {}

    /// Null if there is no item any more. Good until the end of the frame.
    T* Get() const { return *this ? _item : nullptr; }

    explicit operator bool() const { return _isAlive && *_isAlive; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this)
            throw std::logic_error(_isAlive ? "The object was destroyed. Test its handle before using it."
                                            : "The handle is empty. Set it, or test it before using it.");
        return *_item;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left._isAlive == right._isAlive; }

    /// An arbitrary but fixed order, for use as a key.
    friend bool operator<(const Handle& left, const Handle& right) { return left._isAlive < right._isAlive; }

private:
    template <class>
    friend class Handle;

    T* _item = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

} // namespace Brackenvow
