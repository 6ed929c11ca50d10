#pragma once

#include "base/Event.h"

#include <concepts>
#include <utility>

namespace Brackenvow
{

/// The view of an observable value that its owner hands to those who may only watch it.
///
/// Any thread may subscribe. The value itself is not guarded, and subscribers run on the thread that sets it.
template <class T>
class IReadOnlyGamePlayObservableVariable
{
public:
    /// Sender, old value, new value.
    using ChangeEvent = Event<const void*, const T&, const T&>;

    virtual ~IReadOnlyGamePlayObservableVariable() = default;

    virtual const T& Value() const = 0;
    virtual const ChangeEvent& OnValueChanged() const = 0;

    operator const T&() const { return Value(); }
};

template <class T>
class IGamePlayObservableVariable : public IReadOnlyGamePlayObservableVariable<T>
{
public:
    /// Stores a value that differs from the current one, then tells the subscribers. A subscriber's exception reaches
    /// the caller, and the later subscribers are not told.
    virtual void SetValue(T value) = 0;
};

/// A value with a change notification. `sender` only says whose value it is, and may be null.
template <class T>
class GamePlayObservableVariable final : public IGamePlayObservableVariable<T>
{
public:
    using ChangeEvent = typename IReadOnlyGamePlayObservableVariable<T>::ChangeEvent;

    GamePlayObservableVariable(const void* sender, T value) : _sender(sender), _value(std::move(value)) {}

    const T& Value() const override { return _value; }
    const ChangeEvent& OnValueChanged() const override { return _onValueChanged; }

    void SetValue(T value) override
    {
        if (!Holds(value))
            ForceValue(std::move(value));
    }

    /// As SetValue, but tells the subscribers even when nothing changed.
    void ForceValue(T value)
    {
        const T old = std::exchange(_value, value);
        _onValueChanged.RaiseUnguarded(_sender, old, value);
    }

private:
    bool Holds(const T& value) const
    {
        if constexpr (std::floating_point<T>)
            return _value == value || (_value != _value && value != value); // not-a-number equals itself here
        else
            return _value == value;
    }

    const void* _sender;
    T _value;
    ChangeEvent _onValueChanged;
};

} // namespace Brackenvow
