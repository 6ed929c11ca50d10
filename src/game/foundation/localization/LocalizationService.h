#pragma once

#include "base/Event.h"
#include "base/ScopeHooks.h"
#include "base/Task.h"
#include "shared-data/records/Record.h"

#include <string>

namespace Brackenvow
{

class ICustomLogger;
class Preferences;
class StringTables;
struct Locale;

/// Turns text keys and the backend's translation tables into the player's language, and keeps the choice of language.
/// The project scope owns it. Main thread only.
class LocalizationService final : public IInitializable, public IDisposable
{
public:
    LocalizationService(ICustomLogger& logger, StringTables& tables, Preferences& preferences);

    void Initialize() override;
    void Dispose() override;

    /// Whether the stored language has been applied.
    bool IsLoaded() const { return _isLoaded; }

    /// The key itself if the string table lacks it.
    std::string GetText(std::string_view id) const;
    std::string GetText(const StringMap& localizationTable) const;

    /// The languages' own names for themselves.
    std::vector<std::string> GetAvailableLocales() const;
    const std::string& CurrentLocaleName() const;

    /// Each selects, and stores, the first locale whose name or code contains the argument.
    void SetLocaleByName(std::string_view locale);
    void SetLocaleByCode(std::string_view code);

    Event<> OnLoadComplete;
    /// Not for the selection at start-up.
    Event<> OnLocaleChanged;

private:
    Routine Load();
    void SetLocale(std::string Locale::* field, std::string_view wanted);
    void UpdateLocalization(const Locale& locale);

    ICustomLogger& _logger;
    StringTables& _tables;
    Preferences& _preferences;
    bool _isLoaded = false;
    Subscription _localeChanges;
    Routine _loading;
};

} // namespace Brackenvow
