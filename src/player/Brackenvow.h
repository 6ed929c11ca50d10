#pragma once

// What a player calls to run the game, all from one thread. No exception leaves these functions.

#ifdef __cplusplus
#define BRACKENVOW_API extern "C" __attribute__((visibility("default")))
#else
#define BRACKENVOW_API __attribute__((visibility("default")))
#endif

typedef struct BrackenvowGame BrackenvowGame;

/// Opens the window and starts the game. When the command line only asks for help, or something fails, it says so and
/// gives a game that has already ended.
BRACKENVOW_API BrackenvowGame* BrackenvowStart(int argumentCount, const char* const* arguments);

/// Runs one frame. Gives 0 once the game has ended.
BRACKENVOW_API int BrackenvowRunFrame(BrackenvowGame* game);

/// Ends the game, frees it, and gives the exit code for the process.
BRACKENVOW_API int BrackenvowStop(BrackenvowGame* game);

/// The image tool: draws one creature to a PNG file, without a window. Gives the exit code for the process.
BRACKENVOW_API int BrackenvowRenderImage(int argumentCount, const char* const* arguments);
