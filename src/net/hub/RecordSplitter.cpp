/*
 * Gathers text across frames until a separator ends it, then hands it out as a record.
 */
#include "net/hub/RecordSplitter.h"

#include "net/NetworkError.h"
#include "net/hub/HubProtocol.h"

#include <utility>

namespace Brackenvow::Net
{

std::vector<std::string> RecordSplitter::Feed(std::string_view frame)
{
    std::vector<std::string> records;
    while (true)
    {
        const std::size_t end = frame.find(HubProtocol::RecordSeparator);
        _unfinished += frame.substr(0, end);
        // Checked before the separator is, so an unfinished record is bounded too.
        if (_unfinished.size() > _maxRecordBytes)
            throw NetworkError("A hub record is longer than " + std::to_string(_maxRecordBytes) + " bytes.");
        if (end == frame.npos)
            return records;

        // Empty records are dropped, as between two adjacent separators.
        if (!_unfinished.empty())
            records.push_back(std::exchange(_unfinished, {}));
        frame.remove_prefix(end + 1);
    }
}

} // namespace Brackenvow::Net
