#include "engine/scene/Scene.h"

#include "base/Container.h"

namespace Brackenvow
{

Scene::Scene(World& world, std::string name, std::shared_ptr<Container> parentScope)
    : _world(world), _name(std::move(name)), _scope(std::make_shared<Container>(std::move(parentScope)))
{}

Scene::~Scene()
{
    // Others may still hold the scope, but its services end with the scene.
    _scope->Clear();
}

GameObject& Scene::CreateObject(std::string name)
{
    return GameObject::Spawn(*this, nullptr, std::move(name));
}

GameObject& Scene::Instantiate(const Template& source, Container* scope)
{
    return CreateObject(source.Name).Furnish(source, scope);
}

GameObject* Scene::Find(std::string_view name) const
{
    for (GameObject* root : _roots)
        if (GameObject* found = root->FindRecursive(name))
            return found;
    return nullptr;
}

void Scene::Build(const std::function<void(Scene&)>& build)
{
    _isBeingBuilt = true;
    build(*this);

    const auto injectAll = [this] {
        for (GameObject* root : std::vector(_roots))
            root->InjectBelow();
    };
    injectAll();
    _scope->Build();
    // Services may have added objects of their own.
    injectAll();
    _isBeingBuilt = false;

    std::vector<Component*> components;
    for (GameObject* root : _roots)
        root->UpdateActivity(components);
    GameObject::Notify(components);
}

void Scene::Unload()
{
    GameObject::DestroyAll(_roots);
    _scope->Dispose();
    _isUnloaded = true;
    // Whatever the hooks created on their way out.
    GameObject::DestroyAll(_roots);
}

} // namespace Brackenvow
