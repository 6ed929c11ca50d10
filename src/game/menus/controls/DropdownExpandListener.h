#pragma once

#include "engine/ui/controls/Dropdown.h"

namespace Brackenvow
{

/// Tells when a dropdown's list opens and closes.
/// No scene places one yet.
class DropdownExpandListener final : public Component
{
public:
    explicit DropdownExpandListener(UI::Dropdown& dropdown) : _dropdown(dropdown) {}

    Event<> OnExpand;
    Event<> OnCollapse;

private:
    void OnUpdate(float) override
    {
        if (_dropdown->IsExpanded() == _isExpanded)
            return;
        _isExpanded = !_isExpanded;
        (_isExpanded ? OnExpand : OnCollapse).Raise();
    }

    Handle<UI::Dropdown> _dropdown;
    bool _isExpanded = false;
};

} // namespace Brackenvow
