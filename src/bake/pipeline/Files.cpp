/*
 * Handles whole files as raw bytes, and gives the bakery the stable order and hashes by which it
 * recognises unchanged inputs.
 */
#include "bake/pipeline/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Brackenvow::Bake
{

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::filesystem::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, which can fail too, so the check has to follow it.
    stream.close();
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(draft, file);
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // A directory iterator promises no order, and a job's hash depends on that of its inputs.
    std::ranges::sort(files);
    return files;
}

std::uint64_t HashOf(std::string_view bytes, std::uint64_t hash)
{
    // Where `char` is signed, a byte above 127 would otherwise extend its sign into the upper bits
    // of the hash.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

} // namespace Brackenvow::Bake
