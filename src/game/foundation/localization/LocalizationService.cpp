/*
 * Applies the stored language at start-up, then looks up texts in the selected one and stores each
 * new choice. Initialize starts a routine that waits for the assets, selects the locale, reports
 * completion and from then on passes on the string tables' locale changes. Both setters and the
 * start-up go through SetLocale, which selects before it stores.
 */
#include "game/foundation/localization/LocalizationService.h"

#include "base/Waits.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StringTables.h"
#include "game/foundation/assets/AssetProvider.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

constexpr std::string_view Tag = "LocalizationService";
constexpr std::string_view LocalizationTable = "Localization";
const std::string PreferenceKey = "localization";
const std::string English = "en";
const std::string LoadedMessage = "Localization is loaded. current locale: ";

} // namespace

LocalizationService::LocalizationService(ICustomLogger& logger, StringTables& tables, Preferences& preferences)
    : _logger(logger), _tables(tables), _preferences(preferences)
{}

void LocalizationService::Initialize()
{
    _loading = Load().Unawaited();
}

void LocalizationService::Dispose()
{
    // Stopped first, so that the routine cannot subscribe again after the reset.
    _loading.Stop();
    _localeChanges.Reset();
}

Routine LocalizationService::Load()
{
    co_await WaitUntil(AssetProvider::IsInitialized);
    co_await NextFrame();

    const std::string stored = _preferences.GetString(PreferenceKey, English);
    _logger.OnLogInfo(Tag, LoadedMessage + stored);
    // A stored code that matches no locale only logs an error, so loading still completes, with
    // the selection left as it was.
    SetLocaleByCode(stored);

    _isLoaded = true;
    OnLoadComplete.Raise();
    // Subscribing after the selection above keeps that selection from being passed on as a change.
    _localeChanges = _tables.OnLocaleChanged.Subscribe([this] { OnLocaleChanged.Raise(); });
    for (const Locale& locale : _tables.Locales())
        _logger.OnLogInfo(Tag, "Locale exist: " + locale.Name);
}

std::string LocalizationService::GetText(std::string_view id) const
{
    std::string text = _tables.Get(id, LocalizationTable);
    // An answer that contains the id counts as a miss, and the bare id is returned in its place.
    return text.find(id) == std::string::npos ? text : std::string(id);
}

std::string LocalizationService::GetText(const StringMap& localizationTable) const
{
    const std::string& code = _tables.SelectedLocale().Code;
    if (const auto* text = localizationTable.Find(code))
        return *text;
    // With the locale "de" and only an English text "Sword", the result is "Could not find
    // localization for de in english Sword". With neither text it is empty.
    if (const auto* english = localizationTable.Find(English))
        return "Could not find localization for " + code + " in english " + *english;
    return {};
}

std::vector<std::string> LocalizationService::GetAvailableLocales() const
{
    std::vector<std::string> names;
    for (const Locale& locale : _tables.Locales())
        names.push_back(locale.Name);
    return names;
}

const std::string& LocalizationService::CurrentLocaleName() const
{
    return _tables.SelectedLocale().Name;
}

void LocalizationService::SetLocaleByName(std::string_view locale)
{
    SetLocale(&Locale::Name, locale);
}

void LocalizationService::SetLocaleByCode(std::string_view code)
{
    SetLocale(&Locale::Code, code);
}

void LocalizationService::SetLocale(std::string Locale::* field, std::string_view wanted)
{
    // Part of the name or code is enough, and the order of the locales decides between several
    // matches: "en" would also match "en-US".
    const auto locale = std::ranges::find_if(
        _tables.Locales(), [&](const Locale& each) { return (each.*field).find(wanted) != std::string::npos; });
    if (locale == _tables.Locales().end())
        return _logger.OnLogError(Tag, "Locale not found");

    UpdateLocalization(*locale);
    _logger.OnLogInfo(Tag, "Locale changed to " + locale->Code);
    // Stores the full code of the match, not the text searched for, so a choice by name can be
    // restored by code.
    _preferences.SetString(PreferenceKey, locale->Code);
}

void LocalizationService::UpdateLocalization(const Locale& locale)
{
    _tables.Select(locale.Code);
    _logger.OnLogInfo(Tag, LoadedMessage + locale.Name);
}

} // namespace Brackenvow
