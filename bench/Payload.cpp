#include "Commands.h"

#include "shared-data/payload/HubRecords.h"
#include "shared-data/payload/ObjectGraph.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "shared-data/payload/TypeNames.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace Brackenvow::Bench
{
namespace
{

/// The median, which a busy machine disturbs least. It includes freeing the result.
double Microseconds(auto operation)
{
    using Clock = std::chrono::steady_clock;
    std::vector<std::chrono::duration<double, std::micro>> samples(1001);
    for (auto& sample : samples)
    {
        const auto start = Clock::now();
        operation();
        sample = Clock::now() - start;
    }
    std::ranges::sort(samples);
    return samples[samples.size() / 2].count();
}

std::string_view RootClassOf(ByteView payload)
{
    const auto graph = Nrbf::ObjectGraph::Read(payload);
    if (graph.Root.Kind == Nrbf::Value::Form::Null)
        return {};
    const Nrbf::Object& root = graph.Objects[graph.Root.Bits];
    return root.Kind == Nrbf::Object::Form::Class ? graph.Layouts[root.Layout].Name : "";
}

} // namespace

void Payload(Arguments arguments)
{
    std::ifstream file(arguments[0], std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open " + arguments[0] + ".");
    const Bytes payload(std::istreambuf_iterator<char>(file), {});

    const std::string_view root = RootClassOf(payload);
    bool isMeasured = false;
    ForEachHubRecord([&]<class Record>(std::type_identity<Record> tag) {
        using namespace ObjectTransformHelper;
        if (root != Nrbf::RecordName(InfoOf(tag)))
            return;
        const Record record = *ToObject<Record>(payload);
        fmt::print("decode_us {:.1f}\n", Microseconds([&] { ToObject<Record>(payload); }));
        fmt::print("encode_us {:.1f}\n", Microseconds([&] { ToByteArray(record); }));
        isMeasured = true;
    });
    if (!isMeasured)
        throw std::runtime_error("The payload's root is not a record that crosses the hub.");
}

} // namespace Brackenvow::Bench
