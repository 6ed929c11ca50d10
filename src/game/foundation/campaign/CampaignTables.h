#pragma once

#include "game/foundation/campaign/ChaptersContainer.h"

#include <filesystem>

// From the tables that the game shares with the stand-in server to the game's own assets. Each throws an error that
// names the file and the field at fault.
namespace Brackenvow
{

/// From abilities.json and chapters.json. The result has at least one chapter, and each chapter a mission.
ChaptersContainer LoadChapters(const std::filesystem::path& tablesFolder);

/// The party that the rows of `file` describe, at full health.
std::vector<AccountCreatureDtoWrapper> MakeParty(const std::vector<CreatureRow>& rows,
                                                 const AbilitiesExporter& abilities, const std::filesystem::path& file);

} // namespace Brackenvow
