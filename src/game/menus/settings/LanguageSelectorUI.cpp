/*
 * Keeps a dropdown in step with the localization service's list of locales, and turns a chosen
 * index back into a name through that same list.
 */
#include "game/menus/settings/LanguageSelectorUI.h"

#include <algorithm>

namespace Brackenvow
{

void LanguageSelectorUI::OnCreate()
{
    UntilDestroyed += _localizationService->OnLocaleChanged.Subscribe(this, &LanguageSelectorUI::Refresh);
    UntilDestroyed += _localizationService->OnLoadComplete.Subscribe(this, &LanguageSelectorUI::Refresh);
    Refresh();
    UntilDestroyed += _dropdown->OnValueChanged.Subscribe([this](int index) {
        _localizationService->SetLocaleByName(_localizationService->GetAvailableLocales().at(index));
    });
}

void LanguageSelectorUI::Refresh()
{
    const std::vector<std::string> names = _localizationService->GetAvailableLocales();
    _dropdown->SetOptions(names);
    // Set without notifying, or a refresh would itself request a locale, and the change could lead
    // back here.
    _dropdown->SetValueWithoutNotify(
        static_cast<int>(std::ranges::find(names, _localizationService->CurrentLocaleName()) - names.begin()));
}

} // namespace Brackenvow
