/*
 * Loads one locale per folder and looks texts up, first in the selected locale, then in the
 * fallback. The fallback is loaded first and kept even when empty, so index 0 is valid from the
 * start and `front()` is the fallback.
 */
#include "engine/platform/StringTables.h"

#include "engine/assets/ContentFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Brackenvow
{
namespace fs = std::filesystem;

namespace
{
// Directory iteration has no set order, so the set sorts the paths; this decides which file wins
// in Merge. A folder that cannot be opened gives an empty set.
std::set<fs::path> SortedEntries(const fs::path& folder)
{
    std::error_code absent;
    return {fs::directory_iterator(folder, absent), fs::directory_iterator()};
}

void Merge(Locale& locale, const fs::path& file)
{
    try
    {
        const auto texts = nlohmann::json::parse(ReadContentFile(file)).get<std::map<std::string, std::string>>();
        for (const auto& [key, text] : texts)
        {
            // The name is overwritten by each later file, whereas a text keeps its first value. If
            // a.json says "Play" and b.json says "Start" for one key, "Play" stays and a warning
            // is logged; equal texts pass silently.
            if (key == "@name")
                locale.Name = text;
            else if (locale.Texts.try_emplace(key, text).first->second != text)
                Log::Warning(
                    fmt::format("{} is ignored in {}: an earlier file gives it another text", key, file.string()));
        }
    }
    catch (const nlohmann::json::exception& error)
    {
        throw std::runtime_error(fmt::format("{} is not a table of texts: {}", file.string(), error.what()));
    }
}

Locale Load(const fs::path& folder)
{
    Locale locale{folder.filename(), folder.filename(), {}};
    for (const fs::path& file : SortedEntries(folder))
    {
        if (file.extension() == ".json")
            Merge(locale, file);
    }
    return locale;
}
} // namespace

StringTables::StringTables(const fs::path& folder) : _locales{Load(folder / FallbackCode)}
{
    for (const fs::path& entry : SortedEntries(folder))
    {
        if (entry.filename() == FallbackCode)
            continue;
        // A stray file beside the folders cannot be iterated, so it loads without texts and is
        // dropped here.
        if (Locale locale = Load(entry); !locale.Texts.empty())
            _locales.push_back(std::move(locale));
    }
}

bool StringTables::Select(std::string_view code)
{
    const size_t index = std::ranges::find(_locales, code, &Locale::Code) - _locales.begin();
    if (index == _locales.size())
        return false;
    // The index is already updated when listeners run, and selecting the current locale again
    // raises nothing.
    if (std::exchange(_selected, index) != index)
        OnLocaleChanged.Raise();
    return true;
}

std::string StringTables::Get(std::string_view key, std::string_view table) const
{
    for (const Locale* locale : {&SelectedLocale(), &_locales.front()})
    {
        // An empty text counts as found. Any table but the main one falls through to the key.
        if (const auto text = locale->Texts.find(key); table == MainTable && text != locale->Texts.end())
            return text->second;
    }
    return std::string(key);
}
} // namespace Brackenvow
