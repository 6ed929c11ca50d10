#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>

namespace Brackenvow
{

class Scene;

/// Whether a search below an object looks into inactive objects.
enum class Inactive
{
    Skip,
    Include,
};

/// A node of a scene: a name, a pose, children and components. Its scene owns it. A pointer or reference to it is
/// good until the end of the frame; keep a `Handle` for longer. Main thread only.
class GameObject final : public SceneItem
{
public:
    ~GameObject();

    std::string Name;
    std::string Tag;
    Brackenvow::Layer Layer;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const { return _world; }

    /// Where its components get their services: the scope that it or an ancestor was instantiated with, or else its
    /// scene's.
    Container& GetScope() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys it now, with its components and descendants.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    GameObject* Parent() const { return _parent; }

    /// The list itself: copy it before a loop that may add, move or destroy children.
    const std::vector<GameObject*>& Children() const { return _children; }

    GameObject& CreateChild(std::string name);

    /// A new last child, from `source` with the pose that it gives, injected from `scope` if there is one.
    GameObject& Instantiate(const Template& source, Container* scope = nullptr);

    /// Makes it the last child of `parent`, in that one's scene, or a root of its own scene.
    void SetParent(GameObject* parent, bool keepWorldPose = true);

    /// Makes it a root that survives scene loads.
    void MakePersistent();

    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);

    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const GameObject& ancestor) const;

    GameObject* FindChild(std::string_view name) const;

    /// The first of that name, depth first, beginning with this object.
    GameObject* FindRecursive(std::string_view name);

    /// Unless its scene or template is still being built, the component is injected, created and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        Injection injection;
        auto component = injection.Collect([&] { return std::make_unique<T>(std::forward<Args>(args)...); });
        T& added = *component;
        Adopt(std::move(component), std::move(injection));
        return added;
    }

    /// `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// The first, depth first, beginning with this object.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        const std::vector<T*> all = GetComponentsInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow(inactive))
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Component;
    friend class Scene;
    friend class World;

    GameObject(Scene& scene, GameObject* parent, std::string name);

    static GameObject& Spawn(Scene& scene, GameObject* parent, std::string name);
    GameObject& Furnish(const Template& source, Container* scope);

    void Adopt(std::unique_ptr<Component> component, Injection injection);
    void Remove(Component& component);
    void MoveTo(Scene& scene, GameObject* parent, bool keepWorldPose);
    std::vector<GameObject*>& Siblings() const;

    bool IsBeingBuilt() const;
    void InjectBelow();

    /// Brings `IsActiveInHierarchy` up to date from here down, and adds the components that this concerns.
    void UpdateActivity(std::vector<Component*>& changed);
    void RefreshActivity();
    static void Notify(const std::vector<Component*>& changed);

    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectBelow(std::vector<GameObject*>& objects, Inactive inactive) const;
    static void DestroyAll(std::vector<GameObject*> roots);

    World& _world;
    Scene* _scene;
    GameObject* _parent;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<Container> _scope;
    Transform _transform{*this};
    Routine _delayedDestruction;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingFurnished = false;
    bool _isEnding = false;
};

} // namespace Brackenvow
