#pragma once

#include <string>

namespace Brackenvow::Testing
{

struct CommandResult
{
    /// -1 if a signal ended it.
    int ExitCode = 0;
    /// What it wrote to both of its streams.
    std::string Output;
};

/// Runs a shell command to its end.
CommandResult RunCommand(const std::string& command);

/// `word` as the shell must be given it to take it literally.
std::string Quoted(const std::string& word);

} // namespace Brackenvow::Testing
