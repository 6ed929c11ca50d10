/*
 * Runs the engine on an offscreen context, starting in the image tool's scene, until a frame says
 * that the game has ended. Run steps the clock by hand, so game time does not depend on how long a
 * frame takes. A standard exception becomes a line on stderr and a failing exit code.
 */
#include "player/Brackenvow.h"

#include "base/SteppedClock.h"
#include "base/TextFormat.h"
#include "engine/platform/Engine.h"
#include "engine/render/OffscreenContext.h"
#include "game/scenes/StartGame.h"
#include "game/scenes/tools/ToolScenes.h"

#include <cstdio>

using namespace Brackenvow;
using namespace std::chrono_literals;

namespace
{

/// Keeps the tool away from the player's own log and settings.
struct ScratchFolder
{
    ~ScratchFolder()
    {
        // A folder that cannot be removed is left behind, without an exception.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    const std::filesystem::path Path = std::filesystem::temp_directory_path() / ("brackenvow-image-" + NewGuid());
};

int Run(std::vector<std::string> commandLine)
{
    // Declared first and so destroyed last, once the engine that was given the folder is gone.
    const ScratchFolder data;
    const OffscreenContext context;
    SteppedClock clock;
    Engine engine({.DataFolder = data.Path, .CommandLine = std::move(commandLine)}, clock);
    StartGame(engine, {.Scene = ImageToolScene});

    // Game time runs as fast as it can, but stands still while files are read.
    while (engine.RunFrame())
    {
        while (engine.GetScheduler().Workers().IsBusy())
            Clock::System().Sleep(1ms, {});
        clock.Advance(20ms);
    }
    return engine.GetWorld().ExitCode().value_or(EXIT_FAILURE);
}

} // namespace

int BrackenvowRenderImage(int argumentCount, const char* const* arguments)
{
    try
    {
        return Run({arguments, arguments + argumentCount});
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "brackenvow-image: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
