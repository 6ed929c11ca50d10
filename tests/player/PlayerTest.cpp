#include "common/Command.h"
#include "common/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace Brackenvow::Testing
{
namespace
{

using namespace testing;

/// The exit code and all that it printed. In the launcher, {0} stands for a folder of the run's own.
std::pair<int, std::string> RunPlayer(const std::string& launcher, const std::string& options)
{
    const TemporaryDirectory data;
    // The display's driver and the desktop's message bus never free what they allocate as they start.
    const std::string command =
        fmt::format("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                    "ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' {1} timeout 60 '{2}' {3}",
                    data.Path().string(), fmt::format(fmt::runtime(launcher), data.Path().string()),
                    (ProgramDirectory() / "brackenvow").string(), options);
    const CommandResult result = RunCommand(command);
    return {result.ExitCode, result.Output};
}

TEST(Player, HelpsWithoutADisplay)
{
    EXPECT_THAT(RunPlayer("", "--help"), Pair(0, AllOf(StartsWith("Usage: brackenvow"), HasSubstr("--server URL"))));
}

TEST(Player, SaysInOneLineWhyItCannotStart)
{
    const struct
    {
        const char* Launcher;
        const char* Options;
        int ExitCode;
        const char* Reason;
    } cases[] = {
        {"", "", 1, "no display"},
        {"", "--sever x", 2, "no option --sever"},
        {"", "--data --scene x", 2, "--data needs a value"},
        // With an authority file of its own, xvfb-run makes no temporary folder, whose removal can fail beside other
        // runs and change the exit code.
        {"xvfb-run -a -f '{0}/Xauthority' -s '-extension GLX' env __EGL_VENDOR_LIBRARY_FILENAMES=absent", "", 1,
         "OpenGL ES 3"},
        {"xvfb-run -a -f '{0}/Xauthority'", "--data /dev/null/data", 1, "/dev/null/data"},
    };
    for (const auto& [launcher, options, expectedCode, reason] : cases)
    {
        const auto [exitCode, output] = RunPlayer(launcher, options);
        EXPECT_EQ(exitCode, expectedCode) << reason;
        EXPECT_THAT(output, AllOf(StartsWith("brackenvow: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
} // namespace Brackenvow::Testing
