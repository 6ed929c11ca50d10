#pragma once

#include "engine/scene/System.h"
#include "engine/scene/Template.h"
#include "engine/ui/views/Popup.h"

#include <map>

namespace Brackenvow::UI
{

/// The popups' templates by name. Owned by the world; main thread.
class Popups final : public System
{
public:
    explicit Popups(World& world) : _world(world) {}

    /// Files the template under its name. Its root must carry a `Popup`.
    void Register(Template popup);

    /// A new popup, still hidden, whose components are injected from `scope`; null for an unknown name. It ends with
    /// the scene of that scope, or else with the active scene.
    Popup* Create(const std::string& name, Container* scope = nullptr);

private:
    World& _world;
    std::map<std::string, Template> _templates;
};

} // namespace Brackenvow::UI
