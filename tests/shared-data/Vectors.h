#pragma once

#include "base/Encoding.h"
#include "common/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Brackenvow::Testing
{

/// Payloads and rolls made by an independent implementation. BRACKENVOW_VECTORS names another folder of the same form.
inline std::filesystem::path VectorsDirectory()
{
    const char* other = std::getenv("BRACKENVOW_VECTORS");
    return other && *other ? other : SourceDirectory() / "tests/data/vectors";
}

/// The payloads in one of its folders. Throws when there are none, so that no test passes on nothing.
inline std::vector<std::filesystem::path> VectorFiles(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VectorsDirectory() / folder))
    {
        if (entry.path().extension() == ".bin")
            files.push_back(entry.path());
    }
    if (files.empty())
        throw std::runtime_error("There are no vectors in " + folder + ".");
    std::ranges::sort(files);
    return files;
}

inline Bytes ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot open " + file.string() + ".");
    return Bytes(std::istreambuf_iterator<char>(stream), {});
}

} // namespace Brackenvow::Testing
