/*
 * Lets a host drive the game through three calls: start, then one call per frame until it returns
 * 0, then stop, which frees the game and gives the exit code. Failures become a line on stderr and
 * a stored code, with the engine gone.
 */
#include "player/Brackenvow.h"

#include "engine/platform/Engine.h"
#include "engine/platform/Heap.h"
#include "player/CommandLine.h"

#include <cstdio>

using namespace Brackenvow;

struct BrackenvowGame
{
    std::unique_ptr<Engine> Running;
    int ExitCode = 0;
};

namespace
{

constexpr int Failed = 1;
constexpr int Misused = 2;

/// Runs `step`. If it throws, the player is told why in one line and the game ends with `exitCode`.
bool Attempt(BrackenvowGame& game, int exitCode, auto step)
{
    try
    {
        step();
        return true;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "brackenvow: %s\n", error.what());
    }
    // Without an engine, later frames return 0 and `BrackenvowStop` reports the stored `exitCode`.
    game.Running.reset();
    game.ExitCode = exitCode;
    return false;
}

} // namespace

BrackenvowGame* BrackenvowStart(int argumentCount, const char* const* arguments)
{
    UseOneHeap();
    auto* game = new BrackenvowGame;
    const std::vector<std::string> words(arguments, arguments + argumentCount);
    CommandLine line;
    if (!Attempt(*game, Misused, [&] { line = CommandLine::Parse(words); }))
        return game;
    if (line.WantsHelp)
    {
        std::fputs(CommandLine::Help, stdout);
        // With no engine and `ExitCode` still 0, asking for help ends as a success.
        return game;
    }

    Attempt(*game, Failed, [&] {
        // Stored before `StartGame` runs, so if that throws, `Attempt` destroys the engine.
        game->Running = std::make_unique<Engine>(
            EngineOptions{.Mode = Drawing::Window, .DataFolder = line.DataFolder.value_or(""), .CommandLine = words});
        StartGame(*game->Running, line.Launch);
    });
    return game;
}

int BrackenvowRunFrame(BrackenvowGame* game)
{
    bool goesOn = false;
    if (game->Running)
        Attempt(*game, Failed, [&] { goesOn = game->Running->RunFrame(); });
    return goesOn;
}

int BrackenvowStop(BrackenvowGame* game)
{
    const std::unique_ptr<BrackenvowGame> owned(game);
    // The result is worked out before `owned` deletes the game.
    return game->Running ? game->Running->GetWorld().ExitCode().value_or(0) : game->ExitCode;
}
