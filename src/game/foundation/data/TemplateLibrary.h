#pragma once

#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

namespace Brackenvow
{

/// The name of a template of the `TemplateLibrary`.
using TemplateLink = std::string;

/// The name of a popup of `UI::Popups`.
using PopupLink = std::string;

/// The templates that are built in code and that data assets refer to by name. The project scope owns it.
class TemplateLibrary
{
public:
    void Register(Template source) { _templates.insert_or_assign(source.Name, source); }

    const Template& Get(const TemplateLink& link) const
    {
        const auto found = _templates.find(link);
        if (found == _templates.end())
            throw std::invalid_argument("There is no template \"" + link + "\". Register it with the scenes.");
        return found->second;
    }

private:
    std::map<std::string, Template> _templates;
};

} // namespace Brackenvow
