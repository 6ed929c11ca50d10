#pragma once

#include "base/Event.h"
#include "engine/scene/System.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Brackenvow
{
struct Locale
{
    std::string Code;
    /// As its own speakers write it.
    std::string Name;
    std::map<std::string, std::string, std::less<>> Texts;
};

/// The game's texts in every language. Each folder `<code>/` holds any number of JSON objects from key to text, which
/// are merged; the key "@name" gives the language's name. Owned by the world; main thread.
class StringTables final : public System
{
public:
    /// The name of the table that those files fill. There is no other.
    static constexpr std::string_view MainTable = "Localization";

    /// Selected at first, and asked for whatever the selected locale lacks.
    static constexpr std::string_view FallbackCode = "en";

    /// Throws an error that names the file when one is damaged.
    explicit StringTables(const std::filesystem::path& folder);

    /// The fallback first, then the others by code. Never empty.
    const std::vector<Locale>& Locales() const { return _locales; }
    const Locale& SelectedLocale() const { return _locales[_selected]; }

    /// False, and nothing changes, when no locale has exactly this code.
    bool Select(std::string_view code);

    /// The text of `key`, or the key itself when there is none.
    std::string Get(std::string_view key, std::string_view table = MainTable) const;

    /// Raised when another locale has been selected.
    Event<> OnLocaleChanged;

private:
    std::vector<Locale> _locales;
    size_t _selected = 0;
};
} // namespace Brackenvow
