#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// A tree of objects that are loaded and unloaded together, with the scope of the services that go with them.
/// The world owns it; a reference is good until the end of the frame in which it is unloaded.
class Scene
{
public:
    Scene(World& world, std::string name, std::shared_ptr<Container> parentScope);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return _world; }
    Container& GetScope() const { return *_scope; }
    const std::vector<GameObject*>& Roots() const { return _roots; }

    GameObject& CreateObject(std::string name);

    /// A new root from `source`, injected from `scope` if there is one.
    GameObject& Instantiate(const Template& source, Container* scope = nullptr);

    /// The first object of that name, depth first, active or not.
    GameObject* Find(std::string_view name) const;

    /// Lets `build` create objects and bind services. Only then are the components injected, the scope built, and the
    /// components created and enabled.
    void Build(const std::function<void(Scene&)>& build);

private:
    friend class GameObject;
    friend class World;

    /// Destroys the objects, then disposes the scope.
    void Unload();

    World& _world;
    std::string _name;
    std::shared_ptr<Container> _scope;
    std::vector<GameObject*> _roots;
    bool _isBeingBuilt = false;
    bool _isUnloaded = false;
};

} // namespace Brackenvow
