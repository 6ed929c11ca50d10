/*
 * Bundles a value and its two bounds as three separate observables, so that each can be watched
 * alone. Watchers get read-only references through the interface, while the owner changes the
 * numbers through the public pointers.
 */
#pragma once

#include "shared-data/rules/GamePlayObservableVariable.h"

#include <memory>

namespace Brackenvow
{

template <class T>
class IReadOnlyGamePlayMinMax
{
public:
    virtual ~IReadOnlyGamePlayMinMax() = default;

    virtual const IReadOnlyGamePlayObservableVariable<T>& GetValue() const = 0;
    virtual const IReadOnlyGamePlayObservableVariable<T>& GetMin() const = 0;
    virtual const IReadOnlyGamePlayObservableVariable<T>& GetMax() const = 0;
};

/// An observable value with observable bounds. Nothing keeps the value between them.
template <class T>
class GamePlayMinMax final : public IReadOnlyGamePlayMinMax<T>
{
public:
    using Observable = GamePlayObservableVariable<T>;

    // Own hands out this before construction has ended, which is fine because only the address is
    // stored.
    GamePlayMinMax(T value, T min, T max) : CurrentValue(Own(value)), Min(Own(min)), Max(Own(max)) {}

    /// Shares an existing value, which keeps its own sender.
    GamePlayMinMax(std::shared_ptr<Observable> value, T min, T max)
        : CurrentValue(std::move(value)), Min(Own(min)), Max(Own(max))
    {}

    // A copy would share the same observables, and they would go on naming the first object as
    // their sender.
    GamePlayMinMax(const GamePlayMinMax&) = delete;
    GamePlayMinMax& operator=(const GamePlayMinMax&) = delete;

    const IReadOnlyGamePlayObservableVariable<T>& GetValue() const override { return *CurrentValue; }
    const IReadOnlyGamePlayObservableVariable<T>& GetMin() const override { return *Min; }
    const IReadOnlyGamePlayObservableVariable<T>& GetMax() const override { return *Max; }

    // None of the three may be null, since the getters dereference them. Change the number with
    // SetValue; putting in another pointer would leave the subscribers on the old observable.
    std::shared_ptr<Observable> CurrentValue;
    std::shared_ptr<Observable> Min;
    std::shared_ptr<Observable> Max;

private:
    std::shared_ptr<Observable> Own(const T& value) const { return std::make_shared<Observable>(this, value); }
};

} // namespace Brackenvow
