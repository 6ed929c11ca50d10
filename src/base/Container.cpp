/*
 * Makes bound objects on demand, one per binding, and runs their start, tick and end hooks. A type
 * leads through a view to its binding, and ObjectOf makes the object on first use; types not bound
 * here are sought in the parent. Build makes what is still unmade before it initialises anything.
 * Clear disposes first, then destroys the objects, users before what they use.
 */
#include "base/Container.h"

#include "base/Log.h"
#include "base/TypeName.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

thread_local std::vector<std::type_index> underConstruction;

// Lists the chain from the innermost type outwards, as in "No scope binds A, needed by B, needed
// by C".
[[noreturn]] void Fail(std::string message)
{
    for (auto type = underConstruction.rbegin(); type != underConstruction.rend(); ++type)
        message += ", needed by " + TypeName(*type);
    throw ResolutionError(message);
}

} // namespace

Container::Building::Building(std::type_index type)
{
    underConstruction.push_back(type);
}

Container::Building::~Building()
{
    underConstruction.pop_back();
}

void Container::BindInstance(std::type_index type, void* instance)
{
    // The view keeps the binding's address, so `_bindings` must not move its elements as it grows.
    // The instance never enters `_objects`, so the container does not own it.
    Expose(type, {&_bindings.emplace_back(Binding{type, nullptr, instance}), [](void* object) { return object; }});
}

void* Container::Resolve(std::type_index type)
{
    void* object = TryResolve(type);
    if (!object)
        Fail("No scope binds " + TypeName(type));
    return object;
}

void* Container::TryResolve(std::type_index type)
{
    if (type == typeid(Container))
        return this;
    // A binding here hides the parent's. An object found in the parent is made by the parent, with
    // the parent's bindings.
    const auto found = _views.find(type);
    if (found == _views.end())
        return _parent ? _parent->TryResolve(type) : nullptr;
    const View view = found->second;
    return view.Cast(ObjectOf(*view.Source));
}

void Container::Build()
{
    // By index: making an object may bind more.
    for (std::size_t index = 0; index < _bindings.size(); ++index)
        ObjectOf(_bindings[index]);
    // Taking the list means that another Build does not initialise the same objects again.
    for (const View& view : std::exchange(_initializables, {}))
        HookOf<IInitializable>(view).Initialize();
}

void Container::Tick()
{
    // By index, since a tick may add tickables, or dispose of the container and empty the list.
    for (std::size_t index = 0; index < _tickables.size(); ++index)
        Log::Guard([&] { HookOf<ITickable>(_tickables[index]).Tick(); });
}

void Container::Dispose()
{
    _tickables.clear();
    const std::vector<View> disposables = std::exchange(_disposables, {});
    for (auto view = disposables.rbegin(); view != disposables.rend(); ++view)
        if (view->Source->Object)
            Log::Guard([&] { HookOf<IDisposable>(*view).Dispose(); });
}

void Container::Clear()
{
    Dispose();
    _initializables.clear();
    _views.clear();
    for (Binding& binding : _bindings)
        if (binding.Object)
            binding.Make = nullptr;
    // Each object leaves the list before it is destroyed, so its destructor finds the list in
    // order.
    while (!_objects.empty())
    {
        const std::shared_ptr<void> newest = std::move(_objects.back());
        _objects.pop_back();
    }
    _bindings.clear();
}

void Container::Expose(std::type_index type, View view)
{
    // Many bindings may share a hook interface, but any other type is bound once per scope.
    if (type == typeid(IInitializable))
        _initializables.push_back(view);
    else if (type == typeid(ITickable))
        _tickables.push_back(view);
    else if (type == typeid(IDisposable))
        _disposables.push_back(view);
    else if (!_views.emplace(type, view).second)
        Fail("This scope already binds " + TypeName(type));
}

void* Container::ObjectOf(Binding& binding)
{
    if (binding.Object)
        return binding.Object;
    // The mark is never cleared, so this catches both a type that needs itself and a retry after a
    // failure.
    if (std::exchange(binding.IsBeingMade, true))
        Fail("Could not make " + TypeName(binding.Type) + ", which needs itself or has failed before");

    const Building building(binding.Type);
    const std::shared_ptr<void> object = binding.Make(*this);
    // Stored before injection, so that injected objects may refer back to this one.
    binding.Object = object.get();
    const auto position = std::ssize(_objects);
    _objects.push_back(object);
    // Taken out first, as making other objects during Apply uses the same field.
    std::exchange(_pendingInjection, {}).Apply(*this);

    // Injection may have made more objects. This one uses them, so it must go before they do.
    std::rotate(_objects.begin() + position, _objects.begin() + position + 1, _objects.end());
    return binding.Object;
}

} // namespace Brackenvow
