#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "game/foundation/localization/LocalizationService.h"

namespace Brackenvow
{

/// Fills a dropdown with the languages, and switches to the one that is chosen.
class LanguageSelectorUI final : public Component
{
public:
    explicit LanguageSelectorUI(UI::Dropdown& dropdown) : _dropdown(dropdown) {}

private:
    void OnCreate() override;
    void Refresh();

    Handle<UI::Dropdown> _dropdown;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
