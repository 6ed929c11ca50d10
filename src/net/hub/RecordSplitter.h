#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow::Net
{

/// Cuts what a hub's peer sends into records: a frame may hold several, and one may span several frames.
class RecordSplitter
{
public:
    explicit RecordSplitter(std::size_t maxRecordBytes) : _maxRecordBytes(maxRecordBytes) {}

    /// The records that `frame` completes, without their separators. Throws `NetworkError` once one is too long.
    std::vector<std::string> Feed(std::string_view frame);
    /// The room that it holds for a record that is not yet whole.
    std::size_t PendingBytes() const { return _unfinished.capacity(); }

private:
    const std::size_t _maxRecordBytes;
    std::string _unfinished;
};

} // namespace Brackenvow::Net
