#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Brackenvow
{

class Container;

namespace Detail
{
void* Resolve(Container& scope, std::type_index type);
[[noreturn]] void ThrowNotInjected(std::type_index type);
} // namespace Detail

/// What an object that has just been constructed still needs from its scope: its `Injected` members, and then the
/// reference parameters of its public `Construct` method, if it has one.
class Injection
{
public:
    /// Calls `make`, which returns a pointer to a new object, and notes what that object needs.
    template <class Make>
    auto Collect(Make make)
    {
        const Collecting collecting(*this);
        auto object = make();
        using T = std::remove_reference_t<decltype(*object)>;
        if constexpr (requires { &T::Construct; })
            AddMethod(*object, &T::Construct);
        return object;
    }

    /// Meets the needs, once. Fails with the name of the first type that `scope` lacks.
    void Apply(Container& scope);

private:
    template <class>
    friend class Injected;
    using Need = std::function<void(Container&)>;

    class Collecting
    {
    public:
        explicit Collecting(Injection& injection);
        ~Collecting();

    private:
        Injection* _outer;
    };

    template <class T, class Base, class... Services>
    void AddMethod(T& object, void (Base::*method)(Services&...))
    {
        _needs.push_back([&object, method]([[maybe_unused]] Container& scope) {
            (object.*method)(*static_cast<Services*>(Detail::Resolve(scope, typeid(Services)))...);
        });
    }

    static void AddToCurrent(Need need);

    std::vector<Need> _needs;
};

/// A member that the scope fills right after its owner is constructed by a `Container` or added as a component:
///
///     Injected<AudioService> _audioService;
///
/// It does not own the service, which lives as long as the scope that binds it. `T` must be complete where the
/// owner's constructor is compiled.
template <class T>
class Injected
{
public:
    Injected()
    {
        Injection::AddToCurrent(
            [this](Container& scope) { _service = static_cast<T*>(Detail::Resolve(scope, typeid(T))); });
    }

    Injected(const Injected&) = delete;
    Injected& operator=(const Injected&) = delete;

    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_service)
            Detail::ThrowNotInjected(typeid(T));
        return *_service;
    }

private:
    T* _service = nullptr;
};

} // namespace Brackenvow
