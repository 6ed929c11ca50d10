/*
 * Runs shell commands through a pipe and quotes words for them.
 */
#include "common/Command.h"

#include "base/TextFormat.h"

#include <cstdio>
#include <sys/wait.h>
#include <system_error>

namespace Brackenvow::Testing
{

CommandResult RunCommand(const std::string& command)
{
    // The exec redirects the shell itself, so the errors of every command in a list such as "a; b"
    // are caught.
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe)
        throw std::system_error(errno, std::generic_category(), "Cannot run " + command);

    CommandResult result;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, pipe))
        result.Output.append(block, size);
    const int status = pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Quoted(const std::string& word)
{
    // For example, it's becomes 'it'\''s'.
    return "'" + ReplaceAll(word, "'", R"('\'')") + "'";
}

} // namespace Brackenvow::Testing
