#pragma once

#include <filesystem>

namespace Brackenvow::Testing
{

/// The root of the checkout.
std::filesystem::path SourceDirectory();

/// Where the programs of this preset are.
std::filesystem::path ProgramDirectory();

/// The baked and copied content.
std::filesystem::path ContentDirectory();

/// A new, empty folder that is deleted with this object.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Brackenvow::Testing
