#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Identifier.h"

namespace Brackenvow::UI
{

/// Marks any object, of the interface or of the world, so that others can find it.
class Tag final : public Component
{
public:
    explicit Tag(Identifier id) : Id(std::move(id)) {}

    Identifier Id;
};

/// Every tag, view, button or progress bar of that identifier in any scene, active or not, in the order of the scenes'
/// trees. It searches them all, so keep what it finds rather than asking in every frame.
template <class T>
std::vector<T*> FindAll(const World& world, const Identifier& id)
{
    std::vector<T*> found;
    for (const Scene* scene : world.Scenes())
    {
        for (const GameObject* root : scene->Roots())
        {
            for (T* candidate : root->GetComponentsInChildren<T>(Inactive::Include))
            {
                if (candidate->Id == id)
                    found.push_back(candidate);
            }
        }
    }
    return found;
}

/// The first of them, or null.
template <class T>
T* Find(const World& world, const Identifier& id)
{
    const std::vector<T*> found = FindAll<T>(world, id);
    return found.empty() ? nullptr : found.front();
}

/// The first `T` on an object with that tag, or null.
template <class T>
T* FindTagged(const World& world, const Identifier& id)
{
    for (const Tag* tag : FindAll<Tag>(world, id))
    {
        if (T* component = tag->GetObject().GetComponent<T>())
            return component;
    }
    return nullptr;
}

} // namespace Brackenvow::UI
