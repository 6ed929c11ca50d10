#pragma once

#include "base/Arguments.h"
#include "base/Injected.h"
#include "base/ScopeHooks.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Brackenvow
{

class ResolutionError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// One scope of services: it builds objects, gives them what they ask for, and owns those it built.
///
/// A lookup that finds nothing here goes on to the parent. Every scope also answers for `Container` with itself.
/// A reference to a service is good until its scope is cleared. Held by shared pointer; main thread only.
///
///     scope.BindInstance<ServerData>(serverData);
///     scope.BindNew<AssetProvider, IAssetProvider, IInitializable, IDisposable>();
///     scope.Build();
class Container : public std::enable_shared_from_this<Container>
{
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr) : _parent(std::move(parent)) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() { Clear(); }

    /// Binds, under `T` and each of `Interfaces`, the single object that `make` returns. It is made on first use or
    /// by `Build`, whichever comes first.
    template <class T, class... Interfaces>
    void BindMade(std::function<std::shared_ptr<T>(Container&)> make)
    {
        Binding& binding = _bindings.emplace_back(Binding{typeid(T), std::move(make)});
        Expose<T, T>(binding);
        (Expose<T, Interfaces>(binding), ...);
    }

    /// The same for an object that the scope constructs and injects, with `extra` arguments beside the services.
    template <class T, class... Interfaces, class... Extra>
    void BindNew(Extra... extra)
    {
        BindMade<T, Interfaces...>([arguments = Arguments::Of(std::move(extra)...)](Container& scope) {
            return std::shared_ptr<T>(scope.Construct<T>(arguments));
        });
    }

    /// The same for an object that exists, and that the scope keeps alive.
    template <class T, class... Interfaces>
    void BindInstance(std::shared_ptr<T> instance)
    {
        BindMade<T, Interfaces...>([instance](Container&) { return instance; });
    }

    /// The same for an object that someone else keeps alive for as long as the scope is used.
    template <class T, class... Interfaces>
    void BindInstance(T& instance)
    {
        BindInstance<T, Interfaces...>(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
    }

    /// The same for a caller that knows the type only at run time.
    void BindInstance(std::type_index type, void* instance);

    /// Fails with a `ResolutionError` that names the type, and who asked for it, if no scope binds it.
    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Resolve(typeid(T)));
    }

    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(TryResolve(typeid(T)));
    }

    void* Resolve(std::type_index type);
    void* TryResolve(std::type_index type);

    /// A new, injected object that the caller owns. Each parameter of its constructor is one of `arguments` or else
    /// a service; of several constructors, the one with the fewest parameters is used.
    template <class T>
    std::unique_ptr<T> Instantiate(Arguments arguments = {})
    {
        const Building building(typeid(T));
        Injection injection;
        auto object = injection.Collect([&] { return ConstructOnly<T>(arguments); });
        injection.Apply(*this);
        return object;
    }

    /// Creates every object bound so far, in the order of binding, then calls the initialise hooks.
    void Build();
    void Tick();

    /// Calls the dispose hooks, once.
    void Dispose();

    /// Disposes, then destroys the scope's objects, newest first. From then on only the parent answers.
    void Clear();

private:
    struct Binding
    {
        std::type_index Type;
        std::function<std::shared_ptr<void>(Container&)> Make;
        void* Object = nullptr;
        bool IsBeingMade = false;
    };

    /// A binding as seen under one of its types.
    struct View
    {
        Binding* Source;
        void* (*Cast)(void*);
    };

    /// Stands for any parameter of `Owner`'s constructor, and finds it once its type is known.
    template <class Owner>
    struct Parameter
    {
        template <class T>
            requires(!std::is_base_of_v<std::remove_cv_t<T>, Owner> || std::is_abstract_v<T>)
        operator T&() const
        {
            void* extra = Extra.Take(typeid(T));
            return *static_cast<T*>(extra ? extra : Scope.Resolve(typeid(T)));
        }

        Container& Scope;
        Arguments& Extra;
    };

    /// Keeps the chain of objects under construction, for error messages.
    struct Building
    {
        explicit Building(std::type_index type);
        ~Building();
    };

    template <class T, class As>
    void Expose(Binding& binding)
    {
        Expose(typeid(As), {&binding, [](void* object) -> void* { return static_cast<As*>(static_cast<T*>(object)); }});
    }

    template <class T, class... Parameters>
    std::unique_ptr<T> ConstructOnly(Arguments& arguments)
    {
        if constexpr (std::is_constructible_v<T, Parameters...>)
            return std::make_unique<T>(Parameters{*this, arguments}...);
        else if constexpr (sizeof...(Parameters) < 16)
            return ConstructOnly<T, Parameters..., Parameter<T>>(arguments);
        else
            static_assert(false, "The container cannot call any constructor of this type.");
    }

    /// Leaves the injection to `ObjectOf`, which first records the object, so that members may refer in a circle.
    template <class T>
    std::unique_ptr<T> Construct(Arguments arguments)
    {
        Injection injection;
        auto object = injection.Collect([&] { return ConstructOnly<T>(arguments); });
        _pendingInjection = std::move(injection);
        return object;
    }

    void Expose(std::type_index type, View view);
    void* ObjectOf(Binding& binding);

    template <class Hook>
    Hook& HookOf(const View& view)
    {
        return *static_cast<Hook*>(view.Cast(ObjectOf(*view.Source)));
    }

    std::shared_ptr<Container> _parent;
    std::deque<Binding> _bindings;
    std::unordered_map<std::type_index, View> _views;
    std::vector<View> _initializables;
    std::vector<View> _tickables;
    std::vector<View> _disposables;
    std::vector<std::shared_ptr<void>> _objects;
    Injection _pendingInjection;
};

} // namespace Brackenvow
