#pragma once

namespace Brackenvow
{
/// Has all threads allocate from one heap. With a heap each, every worker that once loaded a large asset would keep
/// that much memory for good. For the host to call before it starts any thread.
void UseOneHeap();
} // namespace Brackenvow
