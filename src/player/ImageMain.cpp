/*
 * Hands the command line to BrackenvowRenderImage and exits with its code.
 */
#include "player/Brackenvow.h"

int main(int argumentCount, char** arguments)
{
    return BrackenvowRenderImage(argumentCount, arguments);
}
