#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Brackenvow
{
/// Where a player's data is kept unless told otherwise: `brackenvow` in the XDG data folder.
std::filesystem::path DefaultDataFolder();

/// Gives `file` new contents that only its owner can read. A crash leaves the old contents or the new, never a mixture.
/// Throws an error that names the file.
void ReplacePrivateFile(const std::filesystem::path& file, std::string_view contents);

/// Renames `file` to a free name ending in ".damaged", so that somebody can still rescue it, and logs a warning.
void SetDamagedFileAside(const std::filesystem::path& file);

/// The random identifier of this installation, made on first use. It signs the player in: never log it.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);
} // namespace Brackenvow
