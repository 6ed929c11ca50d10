#pragma once

#include "engine/platform/Preferences.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// One stored setting, kept both for the device and for each user. It is 1 until it has been stored.
template <class Number>
class PlayerSetting
{
public:
    PlayerSetting(std::string name, Preferences& preferences, const SDKWrappers::UserService& userService)
        : _name(std::move(name)), _preferences(preferences), _userService(userService)
    {}

    Number OfDevice() const { return Read(DeviceKey()); }

    /// The device's value does not stand in for a user's.
    Number OfUser() const { return UserKey() ? Read(*UserKey()) : OfDevice(); }

    /// For the user, if one is signed in, and for the device.
    void Store(Number value) const
    {
        if (const auto key = UserKey())
            Write(*key, value);
        Write(DeviceKey(), value);
        _preferences.Save();
    }

private:
    std::string DeviceKey() const { return "default:" + _name; }

    std::optional<std::string> UserKey() const
    {
        const Sdk::UserPtr user = _userService.User();
        return user && _userService.IsAuthorized() ? std::optional(user->Id + ":" + _name) : std::nullopt;
    }

    Number Read(const std::string& key) const
    {
        if constexpr (std::is_integral_v<Number>)
            return _preferences.GetInt(key, 1);
        else
            return _preferences.GetFloat(key, 1);
    }

    void Write(const std::string& key, int value) const { _preferences.SetInt(key, value); }
    void Write(const std::string& key, float value) const { _preferences.SetFloat(key, value); }

    std::string _name;
    Preferences& _preferences;
    const SDKWrappers::UserService& _userService;
};

} // namespace Brackenvow
