/*
 * Joins the record templates to the untyped reader and writer: WireTypeOf describes a record type,
 * and the codec works through that description and a bare pointer.
 */
#include "shared-data/payload/ObjectTransformHelper.h"

#include "shared-data/payload/PayloadWriter.h"
#include "shared-data/payload/RecordBuilder.h"
#include "shared-data/payload/WireTypeOf.h"
#include "shared-data/records/Records.h"

namespace Brackenvow::ObjectTransformHelper
{

template <SerializableRecord T>
Bytes ToByteArray(const T& record)
{
    return Nrbf::WritePayload(Nrbf::WireTypeOf<T>(), &record);
}

template <SerializableRecord T>
std::optional<T> ToObject(ByteView payload)
{
    const auto graph = Nrbf::ObjectGraph::Read(payload);
    std::optional<T> record;
    if (graph.Root.Kind != Nrbf::Value::Form::Null)
        Nrbf::BuildRecord(graph, Nrbf::WireTypeOf<T>(), &record.emplace());
    return record;
}

// The templates are defined here and not in the header, so a record type that the list leaves out
// fails to link in other files.
#define INSTANTIATE(Type)                                                                                              \
    template Bytes ToByteArray(const Type&);                                                                           \
    template std::optional<Type> ToObject(ByteView);
BRACKENVOW_FOR_EACH_SERIALIZABLE_RECORD(INSTANTIATE)

} // namespace Brackenvow::ObjectTransformHelper
