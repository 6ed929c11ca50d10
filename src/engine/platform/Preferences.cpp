/*
 * Keeps typed values in memory and mirrors them in a JSON file. The constructor fills the map,
 * setters and deletions mark it as changed, and Save writes it only when marked.
 */
#include "engine/platform/Preferences.h"

#include "base/Log.h"
#include "base/PrivateFile.h"
#include "engine/platform/DataFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace Brackenvow
{
Preferences::Preferences(std::filesystem::path file) : _file(std::move(file))
{
    if (std::error_code error; !std::filesystem::exists(_file, error))
        return;
    try
    {
        Load();
    }
    catch (const std::exception&)
    {
        // Load may have stored some entries before it threw, and half a file must not mix with the
        // defaults.
        _values.clear();
        SetDamagedFileAside(_file);
    }
}

void Preferences::Load()
{
    const auto document = nlohmann::json::parse(std::ifstream(_file));
    // A root that is not an object throws here, as does a value below that is neither number nor
    // text, so either one condemns the whole file.
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>())
    {
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else
            _values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value)
{
    // The file has no way to write such a number, and would read as damaged afterwards.
    if (const float* real = std::get_if<float>(&value); real && !std::isfinite(*real))
        return DeleteKey(key);

    const auto [entry, isNew] = _values.try_emplace(key);
    // A new entry starts as the integer 0, so without `isNew` storing 0 under a new key would go
    // unnoticed. The comparison includes the kind: 1 and 1.0f differ.
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::Save()
{
    if (!_changed)
        return true;

    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        std::visit([&](const auto& held) { document[key] = held; }, value);
    try
    {
        // Invalid UTF-8 is replaced rather than thrown on. The mark is cleared only after the
        // write, so a failed save is tried again next time.
        ReplacePrivateFile(_file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        _changed = false;
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
    }
    return !_changed;
}
} // namespace Brackenvow
