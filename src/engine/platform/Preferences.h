#pragma once

#include "engine/scene/System.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Brackenvow
{
/// The player's stored integers, reals and texts, by key. A key that holds another kind reads as absent. Changes reach
/// the disk at `Save`, and when the engine quits. Owned by the world; main thread.
class Preferences final : public System
{
public:
    /// Reads `file` if it exists. A damaged file is set aside under another name, and the defaults apply.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() override { Save(); }

    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key) { _changed |= _values.erase(key) > 0; }

    /// Replaces the file in one step, if anything changed. A failure is logged and answered with false.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const
    {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value);
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
};
} // namespace Brackenvow
