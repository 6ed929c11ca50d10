#pragma once

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Manager.h"
#include "engine/ui/controls/Dropdown.h"

namespace Brackenvow
{

/// Closes a dropdown's list as soon as the pointer goes down anywhere but on `objectToHide`.
/// No scene places one yet.
class HideDropdownOnOutsideClick final : public Component
{
public:
    HideDropdownOnOutsideClick(UI::Dropdown& dropdown, GameObject& objectToHide)
        : _dropdown(dropdown), _objectToHide(objectToHide)
    {}

    void Hide() { _dropdown->Hide(); }

private:
    void OnUpdate(float) override
    {
        const Handle<GameObject> selected = _manager->Selected();
        if (_input->WasPointerPressed() && !(selected && _objectToHide && selected->IsWithin(*_objectToHide)))
            Hide();
    }

    Handle<UI::Dropdown> _dropdown;
    Handle<GameObject> _objectToHide;
    Injected<Input> _input;
    Injected<UI::Manager> _manager;
};

} // namespace Brackenvow
