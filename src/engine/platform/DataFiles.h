#pragma once

#include <filesystem>
#include <string>

namespace Brackenvow
{
/// Where a player's data is kept unless told otherwise: `brackenvow` in the XDG data folder.
std::filesystem::path DefaultDataFolder();

/// Renames `file` to a free name ending in ".damaged", so that somebody can still rescue it, and logs a warning.
void SetDamagedFileAside(const std::filesystem::path& file);

/// The random identifier of this installation, made on first use. It signs the player in: never log it.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);
} // namespace Brackenvow
