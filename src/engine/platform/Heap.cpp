/*
 * Caps glibc's malloc at one arena, where that setting exists.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

namespace Brackenvow
{
void UseOneHeap()
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}
} // namespace Brackenvow
