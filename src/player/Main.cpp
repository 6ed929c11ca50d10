/*
 * Starts the game, runs frames until one gives 0, then stops it.
 */
#include "player/Brackenvow.h"

int main(int argumentCount, char** arguments)
{
    BrackenvowGame* game = BrackenvowStart(argumentCount, arguments);
    while (BrackenvowRunFrame(game))
        continue;
    return BrackenvowStop(game);
}
