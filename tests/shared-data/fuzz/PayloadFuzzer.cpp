#include "shared-data/payload/HubRecords.h"
#include "shared-data/payload/ObjectGraph.h"
#include "shared-data/payload/ObjectTransformHelper.h"

#include <cstdlib>

using namespace Brackenvow;

namespace
{

bool IsWellFormed(ByteView payload)
try
{
    Nrbf::ObjectGraph::Read(payload);
    return true;
}
catch (const PayloadError&)
{
    return false;
}

template <class Record>
std::optional<Record> TryDecode(ByteView payload)
try
{
    return ObjectTransformHelper::ToObject<Record>(payload);
}
catch (const PayloadError&)
{
    return std::nullopt;
}

} // namespace

/// Any input either fails with a PayloadError or gives a record that survives our own encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView payload(data, size);
    if (!IsWellFormed(payload)) // most inputs stop here, whichever record is asked for
        return 0;

    ForEachHubRecord([&]<class Record>(std::type_identity<Record>) {
        using namespace ObjectTransformHelper;
        if (const auto record = TryDecode<Record>(payload))
        {
            const Bytes encoded = ToByteArray(*record);
            if (ToByteArray(ToObject<Record>(encoded).value()) != encoded)
                std::abort();
        }
    });
    return 0;
}
