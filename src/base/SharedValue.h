#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <utility>

namespace Brackenvow
{

namespace SharedValueDetail
{

template <class T>
struct ItemOf
{
    struct None;
    using Type = None;
};

template <class T>
    requires requires { typename T::value_type; }
struct ItemOf<T>
{
    using Type = typename T::value_type;
};

} // namespace SharedValueDetail

/// A value that never changes once made, so that every copy can share one body: a record member that many records
/// hold alike (an ability's texts and phases, taken from the tables) costs its size once, however many rooms hold it.
/// It reads as a const reference and travels exactly as the value inside it, in JSON and in payloads alike. To change
/// it, assign a new value. Copies may be read from any thread.
template <class T>
class SharedValue
{
public:
    /// Every default value of a type shares one empty body.
    SharedValue() : _body(Empty()) {}
    SharedValue(T value) : _body(std::make_shared<const T>(std::move(value))) {}
    /// A list or map written out in place, as for the value itself.
    SharedValue(std::initializer_list<typename SharedValueDetail::ItemOf<T>::Type> items)
        requires std::constructible_from<T, decltype(items)>
        : SharedValue(T(items))
    {}
    explicit SharedValue(std::shared_ptr<const T> body) : _body(body ? std::move(body) : Empty()) {}
    // A value moved from keeps its body, so that it is never left without one.
    SharedValue(const SharedValue&) = default;
    SharedValue(SharedValue&& other) noexcept : _body(other._body) {}
    SharedValue& operator=(const SharedValue&) = default;
    SharedValue& operator=(SharedValue&& other) noexcept
    {
        _body = other._body;
        return *this;
    }
    ~SharedValue() = default;

    const T& operator*() const { return *_body; }
    const T* operator->() const { return _body.get(); }
    operator const T&() const { return *_body; }

    /// True when both are one body, not merely equal values.
    bool SharesBodyWith(const SharedValue& other) const { return _body == other._body; }

private:
    static const std::shared_ptr<const T>& Empty()
    {
        // Never destroyed, so that a value that outlives the statics at exit still has its body.
        static const auto* empty = new std::shared_ptr<const T>(std::make_shared<const T>());
        return *empty;
    }

    std::shared_ptr<const T> _body;
};

} // namespace Brackenvow
