/*
 * Drives the frame and owns the scenes, objects and systems. `Update` starts and updates the
 * components in the shared `_enabled` list, and `EndFrame` frees what was destroyed in the
 * meantime. Unloading and destroying only move things into lists of the dead, so pointers taken
 * during a frame stay good until `FreeDestroyed`. Hooks run under `Log::Guard` and may enable
 * components or load scenes, so the loops go by index or over a copy.
 */
#include "engine/scene/World.h"

#include "base/Container.h"
#include "base/Scheduler.h"
#include "base/Waits.h"

#include <algorithm>

namespace Brackenvow
{

World::World(Scheduler& scheduler)
    : _scheduler(scheduler), _engineScope(std::make_shared<Container>()),
      _persistent(std::make_unique<Scene>(*this, "Persistent", _engineScope))
{
    _engineScope->BindInstance<World>(*this);
    _engineScope->BindInstance<Scheduler>(scheduler);
    _engineScope->BindInstance<Clock>(scheduler.GetClock());
}

World::~World()
{
    Shutdown();
    // Scenes and definitions go before the systems, which their contents may refer to. Popping
    // from the back gives the reverse order of adding, which the vector's own destructor does not
    // promise.
    _persistent.reset();
    _definitions.clear();
    while (!_systems.empty())
        _systems.pop_back();
}

void World::Add(std::type_index type, void* object, std::unique_ptr<System> system)
{
    _engineScope->BindInstance(type, object);
    _systems.push_back(std::move(system));
}

std::vector<Scene*> World::Scenes() const
{
    std::vector<Scene*> scenes{_persistent.get()};
    for (const auto& scene : _scenes)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* World::FindScene(std::string_view name) const
{
    for (const auto& scene : _scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

void World::RegisterScene(std::string name, SceneDefinition definition)
{
    _definitions.insert_or_assign(std::move(name), std::move(definition));
}

const SceneDefinition& World::DefinitionOf(const std::string& name) const
{
    const auto definition = _definitions.find(name);
    if (definition == _definitions.end())
        throw std::invalid_argument("There is no scene \"" + name + "\". Register it before loading it.");
    return definition->second;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    // Called only for its exception, so that an unknown name fails here, at the caller, and not
    // later inside the routine.
    DefinitionOf(name);
    const auto load = std::make_shared<SceneLoad>();
    _loads.Start(RunLoad(name, mode, load));
    return load;
}

Routine World::RunLoad(std::string name, LoadSceneMode mode, std::shared_ptr<SceneLoad> load)
{
    try
    {
        co_await NextFrame();
        load->Progress = SceneLoad::HeldProgress / 3;
        // A copy, which stays alive across the wait even if the name is registered anew meanwhile.
        if (const auto prepare = DefinitionOf(name).Prepare)
            co_await prepare(*this);
        load->Progress = SceneLoad::HeldProgress;
        co_await WaitUntil([&load] { return load->AllowActivation; });
        LoadScene(name, mode);
    }
    catch (...)
    {
        // The routine goes on to set `IsDone` after a failure too, so whoever waits must look at
        // `Failure` to tell the outcomes apart.
        load->Failure = std::current_exception();
        Log::Exception(load->Failure);
    }
    load->Progress = 1;
    load->IsDone = true;
}

Scene& World::LoadScene(const std::string& name, LoadSceneMode mode)
{
    // Copied before anything is unloaded: an unknown name throws with the old scenes still in
    // place, and registering the name again cannot destroy the function while it runs.
    const auto build = DefinitionOf(name).Build;
    while (mode == LoadSceneMode::Single && !_scenes.empty())
        UnloadNewestScene();

    // The reference is to the scene and not to its slot in the vector, so it holds when the vector
    // grows.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, name, _persistent->_scope));
    try
    {
        scene.Build(build);
    }
    catch (...)
    {
        // Listeners hear `OnSceneUnloading` here for a scene whose `OnSceneLoaded` was never
        // raised. Scenes that a single load has already unloaded do not come back.
        UnloadNewestScene();
        throw;
    }
    StartPendingComponents();
    OnSceneLoaded.Raise(scene);
    return scene;
}

void World::UnloadNewestScene()
{
    OnSceneUnloading.Raise(*_scenes.back());
    _scenes.back()->Unload();
    // Kept until `FreeDestroyed`, since callers further up the stack may still hold the scene.
    _unloadedScenes.push_back(std::move(_scenes.back()));
    _scenes.pop_back();
}

void World::Update()
{
    _scheduler.BeginFrame();
    const float deltaTime = _scheduler.DeltaTime();

    ForEachSystem([](System& system) { system.OnBeginFrame(); });
    // `Scenes` returns a copy, so a tick may load or unload scenes. One loaded here gets its first
    // tick in the next frame.
    for (Scene* scene : Scenes())
        scene->GetScope().Tick();
    StartPendingComponents();
    ForEachStarted(&Component::OnUpdate, deltaTime);
    _scheduler.ResumeFrameWaiters();
    ForEachSystem([deltaTime](System& system) { system.OnAfterUpdate(deltaTime); });

    // What appeared during this frame must not be drawn before it has started.
    StartPendingComponents();
    ForEachStarted(&Component::OnLateUpdate, deltaTime);
    ForEachSystem([deltaTime](System& system) { system.OnAfterLateUpdate(deltaTime); });
}

void World::EndFrame()
{
    _scheduler.ResumeEndOfFrameWaiters();
    ForEachSystem([](System& system) { system.OnEndFrame(); });
    FreeDestroyed();
}

void World::StartPendingComponents()
{
    // By index, here and below: hooks enable more components.
    while (std::exchange(_hasUnstarted, false))
    {
        for (std::size_t index = 0; index < _enabled.size(); ++index)
        {
            Component& component = *_enabled[index];
            // Marked before the call, so a start that throws, or that loads a scene and so comes
            // back here, is not repeated.
            if (component._isRunning && !std::exchange(component._isStarted, true))
                Log::Guard([&] { component.OnStart(); });
        }
    }
}

void World::ForEachStarted(void (Component::*hook)(float), float deltaTime)
{
    for (std::size_t index = 0; index < _enabled.size(); ++index)
    {
        Component& component = *_enabled[index];
        // Components that a hook enables are appended and reached by this loop, but skipped until
        // they have started.
        if (component._isRunning && component._isStarted)
            Log::Guard([&] { (component.*hook)(deltaTime); });
    }
}

void World::ForEachSystem(const std::function<void(System&)>& hook)
{
    for (std::size_t index = 0; index < _systems.size(); ++index)
        Log::Guard([&] { hook(*_systems[index]); });
}

std::vector<Component*> World::AllComponents(Inactive inactive) const
{
    std::vector<Component*> components;
    for (const Scene* scene : Scenes())
        for (const GameObject* root : scene->Roots())
            if (root->IsActiveSelf() || inactive == Inactive::Include)
                std::ranges::copy(root->ComponentsBelow(inactive), std::back_inserter(components));
    return components;
}

void World::Broadcast(const std::function<void(Component&)>& hook)
{
    // The copy leaves out components enabled by the hooks. The check is made at each turn because
    // an earlier hook may have disabled a later component.
    for (Component* component : std::vector(_enabled))
        if (component->_isRunning)
            Log::Guard([&] { hook(*component); });
}

void World::ReportFocus(bool hasFocus)
{
    Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::ReportPause(bool isPaused)
{
    Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::Quit(int exitCode)
{
    // The first code wins: after `Quit(0)`, `Quit(3)` changes nothing.
    _exitCode = _exitCode.value_or(exitCode);
}

void World::Shutdown()
{
    if (std::exchange(_isShutDown, true))
        return;

    // The components hear of it while everything still exists. Loads are closed next, so that none
    // builds a scene during the unloading, and the persistent scene goes last because its scope is
    // the parent of the others'.
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    _loads.Close();
    while (!_scenes.empty())
        UnloadNewestScene();
    _persistent->Unload();

    // Disposing has released the workers that waited for the main thread; their services are still there.
    _scheduler.Workers().Stop();
    FreeDestroyed();
}

GameObject& World::Own(std::unique_ptr<GameObject> object)
{
    GameObject& owned = *object;
    // Keyed by address, so that `Bury` can find the owner from a plain reference.
    _objects.emplace(&owned, std::move(object));
    return owned;
}

void World::Enlist(Component& component)
{
    _hasUnstarted |= !component._isStarted;
    // A disabled component stays listed until the end of the frame. Enabled again before that, it
    // keeps its old place and is not entered twice.
    if (!std::exchange(component._isListed, true))
        _enabled.push_back(&component);
}

void World::Bury(GameObject& object)
{
    // The object must have come through `Own` and not been buried before, or there is no entry to
    // take out.
    _destroyedObjects.push_back(std::move(_objects.extract(&object).mapped()));
}

void World::Bury(std::unique_ptr<Component> component)
{
    _destroyedComponents.push_back(std::move(component));
}

void World::FreeDestroyed()
{
    // Must come before the freeing, as it reads components that are about to go. Clearing the mark
    // with the entry lets `Enlist` add the component again later.
    std::erase_if(_enabled, [](Component* component) {
        component->_isListed = component->_isRunning;
        return !component->_isListed;
    });

    // Taken first, since a destructor may destroy more. Freed in reverse: components, objects, then the services.
    const auto scenes = std::exchange(_unloadedScenes, {});
    const auto objects = std::exchange(_destroyedObjects, {});
    const auto components = std::exchange(_destroyedComponents, {});
}

} // namespace Brackenvow
