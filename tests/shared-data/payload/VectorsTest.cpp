#include "Vectors.h"
#include "base/Json.h"
#include "shared-data/payload/HubRecords.h"
#include "shared-data/payload/ObjectGraph.h"
#include "shared-data/payload/ObjectTransformHelper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace Brackenvow
{
namespace
{

using namespace ObjectTransformHelper;
using namespace Testing;

/// Calls `check` with each payload's file and the type of its root, which the file is named after.
void ForEachVector(auto check)
{
    for (const auto& file : VectorFiles("payloads"))
    {
        SCOPED_TRACE(file.filename().string());
        bool isKnown = false;
        ForEachHubRecord([&](auto tag) {
            if (file.stem().stem() != InfoOf(tag).Name)
                return;
            isKnown = true;
            check(file, tag);
        });
        EXPECT_TRUE(isKnown);
    }
}

/// Each class with its members' names and types, in the order of the members.
std::set<std::string> DeclarationsOf(ByteView payload)
{
    std::set<std::string> declarations;
    for (const Nrbf::ClassLayout& layout : Nrbf::ObjectGraph::Read(payload).Layouts)
    {
        std::string text(layout.Name);
        for (const Nrbf::MemberLayout& member : layout.Members)
        {
            text += fmt::format("\n{}: {} {} {}", member.Name, static_cast<int>(member.Type),
                                static_cast<int>(member.Primitive), member.ClassName);
        }
        declarations.insert(text);
    }
    return declarations;
}

/// Whether `ours` says all that `theirs` does. This sees a member that both of our readers would lose alike.
void ExpectCovers(const JsonValue& ours, const JsonValue& theirs, const std::string& path)
{
    if (theirs.IsNull())
    {
        EXPECT_THAT(ours.Dump(), testing::AnyOf("null", "[]", "{}")) << path;
        return;
    }
    ASSERT_EQ(ours.GetKind(), theirs.GetKind()) << path;
    ASSERT_EQ(ours.Items().size(), theirs.Items().size()) << path;
    for (std::size_t i = 0; i < theirs.Items().size(); ++i)
        ExpectCovers(ours.Items()[i], theirs.Items()[i], fmt::format("{}[{}]", path, i));
    // The members of a damage table are named by real numbers, which have more than one spelling.
    if (path.ends_with(".DamageTable"))
    {
        EXPECT_EQ(ours.Members().size(), theirs.Members().size()) << path;
        return;
    }
    for (const JsonMember& member : theirs.Members())
    {
        const auto same = std::ranges::find(ours.Members(), member.Name, &JsonMember::Name);
        ASSERT_TRUE(same != ours.Members().end()) << path << "." << member.Name;
        ExpectCovers(same->Value, member.Value, path + "." + member.Name);
    }
}

} // namespace

TEST(PayloadVectors, DecodeToTheirJsonTwinsAndSurviveOurEncoding)
{
    ForEachVector([]<class Record>(std::filesystem::path file, std::type_identity<Record>) {
        const Record decoded = ToObject<Record>(ReadBytes(file)).value();
        const JsonValue twin = ParseJsonFile(file.replace_extension(".json"));

        const std::string expected = ToJson(FromJsonValue<Record>(twin), 1);
        EXPECT_EQ(ToJson(decoded, 1), expected);
        EXPECT_EQ(ToJson(ToObject<Record>(ToByteArray(decoded)), 1), expected);
        ExpectCovers(ToJsonValue(decoded), twin, "");
    });
}

TEST(PayloadVectors, RequestsDeclareTheSameClassesAsTheirVectors)
{
    ForEachVector([]<class Record>(std::filesystem::path file, std::type_identity<Record>) {
        // A room may hold null where a record of ours has an empty list, and then declares other classes.
        if (std::same_as<Record, RoomStateBundleDto> || std::same_as<Record, ServerErrorDto>)
            return;
        const Bytes theirs = ReadBytes(file);
        const auto record = ReadJsonFile<Record>(file.replace_extension(".json"), JsonMode::Lenient);
        EXPECT_EQ(DeclarationsOf(ToByteArray(record)), DeclarationsOf(theirs));
    });
}

TEST(PayloadVectors, AFullRoomDeclaresTheSameClassesAsItsVector)
{
    const Bytes theirs = ReadBytes(SourceDirectory() / "tests/data/vectors/payloads/RoomStateBundleDto.full-room.bin");
    EXPECT_EQ(DeclarationsOf(ToByteArray(*ToObject<RoomStateBundleDto>(theirs))), DeclarationsOf(theirs));
}

TEST(PayloadVectors, ASharedDefinitionStaysOneObject)
{
    const auto file = SourceDirectory() / "tests/data/vectors/payloads/RoomStateBundleDto.shared-definition.bin";
    const auto decoded = ToObject<RoomStateBundleDto>(ReadBytes(file));
    for (const auto& bundle : {decoded, ToObject<RoomStateBundleDto>(ToByteArray(decoded.value()))})
    {
        const AbilityPhaseDto& phase = bundle->Snapshot->Players.at(0).Creatures.at(0).Abilities.at(0).Phases->at(0);
        EXPECT_EQ(phase.EffectorsToApplyAtTargets.at(0), phase.EffectorsToRemoveFromTargets.at(0));
    }
}

TEST(PayloadVectors, HostilePayloadsFailCleanly)
{
    for (const auto& file : VectorFiles("hostile"))
        EXPECT_THROW(ToObject<RoomStateBundleDto>(ReadBytes(file)), PayloadError) << file;
}

} // namespace Brackenvow
