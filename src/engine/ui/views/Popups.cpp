/*
 * Keeps popup templates by name and builds a new object from one on request, in the scene whose
 * scope was given.
 */
#include "engine/ui/views/Popups.h"

#include "engine/scene/World.h"

namespace Brackenvow::UI
{

void Popups::Register(Template popup)
{
    // Copied first, since the move may take the name along. A second template of the same name
    // replaces the first.
    const std::string name = popup.Name;
    _templates[name] = std::move(popup);
}

Popup* Popups::Create(const std::string& name, Container* scope)
{
    const auto entry = _templates.find(name);
    if (entry == _templates.end())
        return nullptr;

    Scene* home = &_world.ActiveScene();
    for (Scene* scene : _world.Scenes())
    {
        // A null scope, or that of the persistent scene, leaves the active scene as the home.
        if (&scene->GetScope() == scope && scene != &_world.PersistentScene())
            home = scene;
    }
    GameObject& root = home->Instantiate(entry->second, scope);
    if (Popup* popup = root.GetComponent<Popup>())
        return popup;
    root.Destroy();
    throw std::logic_error("The template \"" + name + "\" is no popup. Begin it with Node(root).AsPopup().");
}

} // namespace Brackenvow::UI
