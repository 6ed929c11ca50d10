#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow::Bake
{

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Creates the folders it needs. A reader never sees half a file. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files with that extension directly in the folder, sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// FNV-1a. Pass an earlier result as `hash` to chain.
std::uint64_t HashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325);

} // namespace Brackenvow::Bake
