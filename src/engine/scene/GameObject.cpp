/*
 * Builds, moves, activates and destroys the objects of a scene tree. A change of place or of the
 * active switch ends in RefreshActivity, which first updates the flags downwards and then lets
 * Notify run the hooks. While a scene or template is being built, components are only stored, and
 * InjectBelow serves them at the end. Destruction passes through DestroyAll, which runs the hooks
 * while handles still work and only then marks the objects and hands them to the world.
 */
#include "engine/scene/GameObject.h"

#include "base/Container.h"
#include "base/Waits.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

Routine DestroyLater(Handle<GameObject> object, float seconds)
{
    co_await Delay(seconds);
    object->Destroy();
}

} // namespace

GameObject::GameObject(Scene& scene, GameObject* parent, std::string name)
    : Name(std::move(name)), _world(scene.GetWorld()), _scene(&scene), _parent(parent)
{}

GameObject::~GameObject() = default;

GameObject& GameObject::Spawn(Scene& scene, GameObject* parent, std::string name)
{
    // A parent that is ending but not yet marked destroyed still takes children. DestroyAll finds
    // them in its second pass.
    if (parent ? parent->IsDestroyed() : scene._isUnloaded)
        throw std::logic_error("Cannot create \"" + name + "\" in an object or a scene that was destroyed.");

    GameObject& object =
        scene.GetWorld().Own(std::unique_ptr<GameObject>(new GameObject(scene, parent, std::move(name))));
    // The world owns the object; this list and the parent link are plain pointers.
    object.Siblings().push_back(&object);
    object.RefreshActivity();
    return object;
}

Container& GameObject::GetScope() const
{
    // The nearest scope on the way up wins, and the scene's is the last resort.
    if (_scope)
        return *_scope;
    return _parent ? _parent->GetScope() : _scene->GetScope();
}

void GameObject::SetActive(bool active)
{
    _isActiveSelf = active;
    RefreshActivity();
}

void GameObject::Destroy()
{
    DestroyAll({this});
}

void GameObject::DestroyAfter(float seconds)
{
    if (!_isEnding)
        _delayedDestruction = DestroyLater(this, seconds).Unawaited();
}

void GameObject::DestroyChildren()
{
    DestroyAll(_children);
}

// Takes the list by value, since callers pass `_children` or `_roots` and the last loop erases
// from those very lists.
void GameObject::DestroyAll(std::vector<GameObject*> roots)
{
    // A hook may destroy an object whose destruction is already under way. Dropping it here keeps
    // that from starting over.
    std::erase_if(roots, [](const GameObject* root) { return root->_isEnding; });
    const auto everythingBelow = [&roots] {
        std::vector<GameObject*> objects;
        for (const GameObject* root : roots)
            root->CollectBelow(objects, Inactive::Include);
        return objects;
    };

    std::vector<Component*> components;
    // The whole tree is flagged before any hook runs, so no hook can move or reactivate part of
    // it.
    for (GameObject* object : everythingBelow())
        object->_isEnding = true;
    for (GameObject* root : roots)
        std::ranges::copy(root->ComponentsBelow(Inactive::Include), std::back_inserter(components));
    // Disables the whole tree first, so OnDestroy runs when its components have all had their
    // OnDisable.
    for (GameObject* root : roots)
        root->RefreshActivity();
    for (Component* component : components)
        component->NotifyDestroy();

    // Collected anew: the hooks may have added objects, which never became active.
    for (GameObject* object : everythingBelow())
    {
        if (object->IsDestroyed())
            continue;
        object->_isEnding = true;
        object->MarkDestroyed();
        object->_delayedDestruction.Stop();
        // Goes by index and rereads the size, so a list that changes during Retire leaves no
        // dangling iterator.
        for (std::size_t index = 0; index < object->_components.size(); ++index)
            object->_components[index]->Retire();
        object->_world.Bury(*object);
    }
    // The roots leave their lists last, so the hooks can still find them through the parent or the
    // scene.
    for (GameObject* root : roots)
        std::erase(root->Siblings(), root);
}

GameObject& GameObject::CreateChild(std::string name)
{
    return Spawn(*_scene, this, std::move(name));
}

GameObject& GameObject::Instantiate(const Template& source, Container* scope)
{
    return CreateChild(source.Name).Furnish(source, scope);
}

GameObject& GameObject::Furnish(const Template& source, Container* scope)
{
    // Shares ownership, so the scope lives at least as long as this object.
    if (scope)
        _scope = scope->shared_from_this();
    _isBeingFurnished = true;
    // Spawn may have activated the object already. This switches it off again until the template
    // is complete.
    RefreshActivity();
    try
    {
        if (!source)
            throw std::invalid_argument("The template \"" + source.Name + "\" is empty.");
        source.Build(*this);
        _isBeingFurnished = false;
        // Inside an outer template or a scene under construction, the outer build injects this
        // part along with the rest.
        if (!IsBeingBuilt())
            InjectBelow();
    }
    catch (...)
    {
        // A half-built object does not stay in the scene. Its components were not created, so they
        // get no OnDestroy.
        Destroy();
        throw;
    }
    RefreshActivity();
    return *this;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose)
{
    // IsWithin also holds for the object itself, so this rejects becoming one's own parent as well
    // as a cycle.
    if (parent && (parent->IsWithin(*this) || parent->IsDestroyed()))
        throw std::invalid_argument("\"" + Name + "\" cannot be moved below itself or a destroyed object.");
    MoveTo(parent ? *parent->_scene : *_scene, parent, keepWorldPose);
}

void GameObject::MakePersistent()
{
    MoveTo(_world.PersistentScene(), nullptr, true);
}

void GameObject::MoveTo(Scene& scene, GameObject* parent, bool keepWorldPose)
{
    if (_isEnding)
        return;

    // The world pose has to be read before the parent changes, because it depends on the parent.
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.Scale();

    // Must come before the scene and parent are replaced, since Siblings looks up the list through
    // them.
    std::erase(Siblings(), this);
    std::vector<GameObject*> moved;
    CollectBelow(moved, Inactive::Include);
    for (GameObject* object : moved)
        object->_scene = &scene;
    _parent = parent;
    Siblings().push_back(this);
    _transform.Invalidate();

    if (keepWorldPose)
    {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vector3 inherited = parent ? parent->_transform.Scale() : Vector3(1);
        // A world scale of 2 below a parent scaled by 4 becomes a local 0.5. If any inherited axis
        // is 0, the division is impossible and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0)
            _transform.SetLocalScale(scale / inherited);
    }
    // An object taken out of something still being built is no longer reached by that build's own
    // injection.
    if (!IsBeingBuilt())
        InjectBelow();
    RefreshActivity();
}

std::vector<GameObject*>& GameObject::Siblings() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

int GameObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index)
{
    std::vector<GameObject*>& siblings = Siblings();
    // An object that has left the list is not put back. The clamp uses the size after the removal:
    // of three siblings two remain, so an index of 9 becomes 2, the last place.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

GameObject* GameObject::FindChild(std::string_view name) const
{
    const auto child = std::ranges::find(_children, name, &GameObject::Name);
    return child == _children.end() ? nullptr : *child;
}

GameObject* GameObject::FindRecursive(std::string_view name)
{
    if (Name == name)
        return this;
    for (GameObject* child : _children)
        if (GameObject* found = child->FindRecursive(name))
            return found;
    return nullptr;
}

void GameObject::Adopt(std::unique_ptr<Component> component, Injection injection)
{
    if (IsDestroyed())
        throw std::logic_error("Cannot add a component to \"" + Name + "\", which was destroyed.");

    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._injection = std::move(injection);
    // The injection stays stored in the component until InjectBelow applies it at the end of the
    // build.
    if (IsBeingBuilt())
        return;

    try
    {
        // Comes before Notify, so that OnCreate can already use the services.
        added._injection.Apply(GetScope());
    }
    catch (...)
    {
        added.Destroy();
        throw;
    }
    Notify({&added});
}

// The component must be in this object's list, because the search result is used unchecked. The
// world takes it over before the empty entry is erased, so a component can return from its own
// Destroy.
void GameObject::Remove(Component& component)
{
    const auto entry = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    _world.Bury(std::move(*entry));
    _components.erase(entry);
}

bool GameObject::IsBeingBuilt() const
{
    return _isBeingFurnished || (_parent ? _parent->IsBeingBuilt() : _scene->_isBeingBuilt);
}

void GameObject::InjectBelow()
{
    // Passes over the same components more than once, as after a move or in Scene::Build, so
    // applying an injection has to tolerate repetition.
    for (Component* component : ComponentsBelow(Inactive::Include))
        component->_injection.Apply(component->GetObject().GetScope());
}

void GameObject::UpdateActivity(std::vector<Component*>& changed)
{
    const bool isPlaceActive = _parent ? _parent->_isActiveInHierarchy : !_scene->_isBeingBuilt;
    const bool isActive = isPlaceActive && _isActiveSelf && !_isBeingFurnished && !_isEnding;
    // Below an object whose state stays the same nothing can change either, so the walk stops. A
    // child with its own switch on is still inactive under an inactive parent.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;

    for (const auto& component : _components)
        changed.push_back(component.get());
    for (GameObject* child : _children)
        child->UpdateActivity(changed);
}

void GameObject::RefreshActivity()
{
    std::vector<Component*> changed;
    // Flags are settled and components collected before any hook runs, so hooks may alter the tree
    // without disturbing the walk.
    UpdateActivity(changed);
    Notify(changed);
}

// A hook may destroy components further on in the list. Create and Refresh then find them ending
// and do nothing for them.
void GameObject::Notify(const std::vector<Component*>& changed)
{
    // All are created before any is enabled, so that enabling may rely on the neighbours.
    for (Component* component : changed)
        component->Create();
    for (Component* component : changed)
        component->Refresh();
}

std::vector<Component*> GameObject::ComponentsBelow(Inactive inactive) const
{
    std::vector<GameObject*> objects;
    CollectBelow(objects, inactive);

    std::vector<Component*> components;
    for (const GameObject* object : objects)
        for (const auto& component : object->_components)
            components.push_back(component.get());
    return components;
}

void GameObject::CollectBelow(std::vector<GameObject*>& objects, Inactive inactive) const
{
    objects.push_back(const_cast<GameObject*>(this));
    // Only children are tested, by their own switch. The starting object is included even when it
    // is inactive.
    for (const GameObject* child : _children)
        if (child->_isActiveSelf || inactive == Inactive::Include)
            child->CollectBelow(objects, inactive);
}

} // namespace Brackenvow
