#pragma once

#include "base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/System.h"

#include <map>
#include <unordered_map>

namespace Brackenvow
{

class Scheduler;

/// Every scene and system, and the frame that drives them. The scheduler must outlive it. Main thread only.
///
/// A frame is `Update`, then drawing, then `EndFrame`.
class World
{
public:
    explicit World(Scheduler& scheduler);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Scheduler& GetScheduler() const { return _scheduler; }

    /// Adds a system, which the outermost scope also hands out under its type.
    template <class T, class... Args>
    T& AddSystem(Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Add(typeid(T), &added, std::move(system));
        return added;
    }

    /// Fails, naming the type, if there is no such system.
    template <class T>
    T& GetSystem() const
    {
        return *static_cast<T*>(Detail::Resolve(*_engineScope, typeid(T)));
    }

    /// The outermost scope: the world, the scheduler, the clock, the systems, and whatever else the host binds.
    Container& EngineScope() const { return *_engineScope; }

    /// The objects that survive loads. Its scope is the project's, and the parent of every other scene's.
    Scene& PersistentScene() const { return *_persistent; }

    /// Where objects without a parent belong: the scene last loaded alone, or the persistent one before that.
    Scene& ActiveScene() const { return _scenes.empty() ? *_persistent : *_scenes.front(); }

    /// The persistent scene, then the others in the order of loading.
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(std::string_view name) const;

    void RegisterScene(std::string name, SceneDefinition definition);
    bool HasScene(const std::string& name) const { return _definitions.contains(name); }

    /// Starts a load, which takes at least a frame. Fails at once for a name that is not registered.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode);

    /// Builds the scene now, without preparing it. If that fails, nothing of it stays and the failure is thrown.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode);

    /// The first of that type in any scene.
    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const
    {
        for (Component* component : AllComponents(inactive))
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    /// Systems, scope ticks, starts, updates, routines, systems, late updates, systems.
    void Update();
    /// Continues the routines that wait for it, and frees what was destroyed.
    void EndFrame();

    /// Starts the enabled components that have not started, now and not when the frame gets to them.
    void StartPendingComponents();

    void ReportFocus(bool hasFocus);
    void ReportPause(bool isPaused);

    /// Asks the host to stop after this frame. The first request gives the exit code.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return _exitCode; }

    /// Tells the components that the application quits, unloads every scene and joins the workers. The destructor
    /// does this if nobody has.
    void Shutdown();

    Event<Scene&> OnSceneLoaded;
    /// While the scene is still whole.
    Event<Scene&> OnSceneUnloading;

private:
    friend class Component;
    friend class GameObject;

    void Add(std::type_index type, void* object, std::unique_ptr<System> system);
    const SceneDefinition& DefinitionOf(const std::string& name) const;
    Routine RunLoad(std::string name, LoadSceneMode mode, std::shared_ptr<SceneLoad> load);
    void UnloadNewestScene();

    std::vector<Component*> AllComponents(Inactive inactive) const;
    void ForEachSystem(const std::function<void(System&)>& hook);
    void ForEachStarted(void (Component::*hook)(float), float deltaTime);
    void Broadcast(const std::function<void(Component&)>& hook);

    GameObject& Own(std::unique_ptr<GameObject> object);
    void Enlist(Component& component);
    void Bury(GameObject& object);
    void Bury(std::unique_ptr<Component> component);
    void FreeDestroyed();

    Scheduler& _scheduler;
    std::vector<std::unique_ptr<System>> _systems;
    std::shared_ptr<Container> _engineScope;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::map<std::string, SceneDefinition> _definitions;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;

    /// The enabled components in the order of enabling, and until the end of the frame those that just were.
    std::vector<Component*> _enabled;
    bool _hasUnstarted = false;

    std::vector<std::unique_ptr<Component>> _destroyedComponents;
    std::vector<std::unique_ptr<GameObject>> _destroyedObjects;
    std::vector<std::unique_ptr<Scene>> _unloadedScenes;

    TaskScope _loads;
    std::optional<int> _exitCode;
    bool _isShutDown = false;
};

} // namespace Brackenvow
