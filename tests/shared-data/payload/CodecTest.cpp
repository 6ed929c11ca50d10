/*
 * Tests the payload codec from both sides: records encoded by ToByteArray and read back by
 * ToObject, and byte streams written by hand to reach inputs that the encoder does not give.
 * ExpectRoundTrip serves the first kind, comparing records through their JSON. Stream builds the
 * second kind record by record, and ErrorOf turns the decoder's PayloadError into text that a test
 * can match. Object ids tie a handmade stream together: the header names object 1 as the root,
 * library 2 owns its class, and the root's one member points to object 3, which the test must add
 * itself.
 */
#include "base/Json.h"
#include "shared-data/payload/ObjectGraph.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "shared-data/payload/TypeNames.h"
#include "shared-data/records/Records.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Brackenvow
{
namespace
{

using namespace ObjectTransformHelper;
using namespace Nrbf;
using testing::HasSubstr;

/// Writes a payload by hand, for shapes that our encoder never produces.
struct Stream
{
    // The header gives 1 as the root's id and then the format's version, 1.0. The library must
    // come before Root, whose class refers to it by the id 2.
    Stream() { Put(RecordType::SerializedStreamHeader, 1, -1, 1, 0, RecordType::BinaryLibrary, 2, SharedLibrary); }

    // The fold over the comma writes the values from left to right, so the order of the arguments
    // is the order of the bytes. The type of each argument sets its width: a count must be an int,
    // not a std::size_t.
    Stream& Put(const auto&... values)
    {
        (PutOne(values), ...);
        return *this;
    }

    /// A record whose one member refers to object 3.
    Stream& Root(RecordInfo record, std::string_view member)
    {
        return Put(RecordType::ClassWithMembersAndTypes, 1, RecordName(record), 1, MemberName(member, ""),
                   BinaryType::StringArray, 2, RecordType::MemberReference, 3);
    }

    /// A list with that id, whose items are the object after it.
    Stream& List(int id, const std::string& element, int size)
    {
        // `size` becomes _size and is independent of the length of the array at id + 1. The tests
        // use that freedom to make lists that claim more items than they have, or fewer. The array
        // itself is left to the caller, so List(3, ...) needs an object 4 after it.
        return Put(RecordType::SystemClassWithMembersAndTypes, id, ListName(element), 2, "_items", "_size",
                   BinaryType::StringArray, BinaryType::Primitive, PrimitiveType::Int32, RecordType::MemberReference,
                   id + 1, size);
    }

    /// An array that refers to one object `count` times.
    Stream& Repeat(int id, int count, int item)
    {
        Put(RecordType::ArraySingleString, id, count);
        for (int i = 0; i < count; ++i)
            Put(RecordType::MemberReference, item);
        return *this;
    }

    // Returns a copy of the bytes, so the result outlives a temporary Stream.
    Bytes End() { return Put(RecordType::MessageEnd).Data; }

    template <class T>
    void PutOne(const T& value)
    {
        if constexpr (std::convertible_to<T, std::string_view>)
        {
            const std::string_view text = value;
            // The length goes seven bits at a time, lowest first, with the top bit set on each
            // byte but the last. A text of 5000 characters gets 0x88 0x27, as 5000 is 39 * 128 +
            // 8.
            std::size_t length = text.size();
            for (; length >= 0x80; length >>= 7)
                Data.push_back(static_cast<std::uint8_t>(length | 0x80));
            Data.push_back(static_cast<std::uint8_t>(length));
            Data.insert(Data.end(), text.begin(), text.end());
        }
        else
        {
            Data.resize(Data.size() + sizeof value);
            // Copies the value as it lies in memory. The format is little-endian, so this relies
            // on a host that is too.
            std::memcpy(&Data[Data.size() - sizeof value], &value, sizeof value);
        }
    }

    Bytes Data;
};

// A start to which a test adds object 3. Ended at once, it is itself a bad payload, with a
// reference to nothing.
Stream StartGame()
{
    return Stream().Root(InfoOf(std::type_identity<StartGameDto>{}), "CreatureIds");
}

template <class Record>
std::string ErrorOf(const Bytes& payload)
try
{
    // Only a PayloadError becomes text; another exception escapes and fails the test. An error
    // while the argument is being encoded escapes too, since the argument is evaluated before the
    // try block is entered.
    ToObject<Record>(payload);
    return "no error";
}
catch (const PayloadError& error)
{
    return error.what();
}

template <class Record>
void ExpectRoundTrip(std::string_view json)
{
    const auto record = FromJson<Record>(json);
    // The expected text is the record's own JSON rather than the input, which may leave out
    // members or spell a number differently.
    EXPECT_EQ(ToJson(ToObject<Record>(ToByteArray(record))), ToJson(record));
}

} // namespace

TEST(Payload, CarriesWhatNoVectorHolds)
{
    // The balance has 28 digits, more than a double or a 64-bit integer can hold.
    ExpectRoundTrip<StoreBuyResultDto>(R"({"ErrMessage":"","CoinBalance":-12345678901234567890.12345670})");
    ExpectRoundTrip<GameFeeDto>(R"({"CrystalAmount":0.5})");
    // The lowest signed 64-bit integer and the highest unsigned 32-bit one.
    ExpectRoundTrip<AccountEquipmentItemDto>(R"({"Id":-9223372036854775808,"Count":4294967295})");
    ExpectRoundTrip<AccountChapterDto>(R"({"Number":65535,"Levels":[{"Stars":3}]})");
    ExpectRoundTrip<UserAuthDto>(R"({"Id":"u","Token":"t","WalletLinked":true,"Account":{}})");
    // An empty map comes first, so the filled one cannot borrow its layout.
    ExpectRoundTrip<CreatureAbilityDto>(R"({"DescriptionTranslations":{"en":"a"},"ApplyToCreatureTypes":[2,99]})");

    EXPECT_THROW(ToByteArray(FromJson<DailyMissionEditDto>(R"({"Creatures":[{}]})")), PayloadError);
}

TEST(Payload, CarriesASharedValueExactlyAsTheValueInside)
{
    // Two creatures that know one ability, holding one body of its texts and phases or two equal copies. The effect is
    // one object either way, as the rules want it.
    const EffectorDataPtr burn = std::make_shared<AbilityEffectorDataDto>(AbilityEffectorDataDto{.Id = "burn"});
    const RoomPlayerCreatureAbilitySnapshotDto ability{
        .Id = "bonk",
        .Name = NullableString("Bonk"),
        .NameTranslations = {{"de", "Bums"}, {"fr", "Paf"}},
        .Phases = {{.StartVfxName = "dust", .EffectorsToApplyAtTargets = {burn}}}};
    const auto room = [&](bool isShared) {
        RoomSnapshotDto snapshot{.Players = {{.UserId = "a"}}};
        for (const char* id : {"a1", "a2"})
        {
            RoomPlayerCreatureAbilitySnapshotDto known = ability;
            // A copied ability shares its bodies with the original. Building each member anew from
            // its value gives it an equal body of its own.
            if (!isShared)
            {
                known.Name = NullableString(*ability.Name);
                known.NameTranslations = StringMap(*ability.NameTranslations);
                known.Description = NullableString(*ability.Description);
                // Copying the phases copies the pointers in them, so `burn` remains one object in
                // both kinds of room.
                known.Phases = std::vector<AbilityPhaseDto>(*ability.Phases);
            }
            snapshot.Players[0].Creatures.push_back({.Id = id, .Abilities = {known}});
        }
        return snapshot;
    };
    const RoomSnapshotDto shared = room(true);
    // Without this the comparison of bytes below could pass while both rooms held separate copies.
    ASSERT_TRUE(shared.Players[0].Creatures[0].Abilities[0].Phases.SharesBodyWith(
        shared.Players[0].Creatures[1].Abilities[0].Phases));

    const Bytes bytes = ToByteArray(shared);
    EXPECT_EQ(bytes, ToByteArray(room(false)));
    const std::optional<RoomSnapshotDto> read = ToObject<RoomSnapshotDto>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJson(*read), ToJson(shared));
    EXPECT_TRUE(read->Players[0].Creatures[1].Abilities[0].Description->IsAbsent()) << "null stays null";
    const auto& phase = read->Players[0].Creatures[1].Abilities[0].Phases->at(0);
    // Compares pointers, not contents: both creatures must get the same effect object back.
    EXPECT_EQ(phase.EffectorsToApplyAtTargets.at(0),
              read->Players[0].Creatures[0].Abilities[0].Phases->at(0).EffectorsToApplyAtTargets.at(0));
    EXPECT_EQ(ToJson(FromJson<RoomPlayerCreatureAbilitySnapshotDto>(ToJson(ability))), ToJson(ability));

    // A record that has been moved from still has a body to read.
    RoomPlayerCreatureAbilitySnapshotDto from = ability;
    const RoomPlayerCreatureAbilitySnapshotDto to = std::move(from);
    EXPECT_TRUE(from.Phases.SharesBodyWith(to.Phases)); // NOLINT(bugprone-use-after-move)
}

TEST(Payload, NamesInheritedMembersAndEmptyMapsAsTheServerDoes)
{
    const auto membersOf = [](const Bytes& payload, std::size_t layout) {
        const auto graph = ObjectGraph::Read(payload);
        std::vector<std::string> names;
        // A derived class lists its own members first, then those of each base, prefixed with the
        // base's name.
        for (const MemberLayout& member : graph.Layouts.at(layout).Members)
            names.push_back(ReplaceAll(member.Name, ">k__BackingField", ""));
        return names;
    };
    EXPECT_THAT(membersOf(ToByteArray(UserAuthDto()), 0),
                testing::ElementsAre("<TokenType", "<Token", "CurrentUserDto+<Account", "CurrentUserDto+<WalletLinked",
                                     "UserDto+<Id", "UserDto+<RoleVal"));
    // Layout 1 is the map's. A .NET dictionary adds a fourth member, KeyValuePairs, only when it
    // has storage for entries, so an empty and a filled map need different layouts.
    EXPECT_THAT(membersOf(ToByteArray(UiException()), 1), testing::ElementsAre("Version", "Comparer", "HashSize"));
}

TEST(Payload, ReadsANullRootMissingMembersAndSpareCapacity)
{
    EXPECT_FALSE(ToObject<StartGameDto>(Stream().Put(RecordType::ObjectNull).End()));

    // The list holds one item in an array of INT32_MAX: "c1" and a single run of INT32_MAX - 1
    // nulls. Only _size may decide how much is read. The root also lacks PveLevel, which must not
    // be an error.
    Stream roomy = StartGame().List(3, "System.String", 1);
    roomy.Put(RecordType::ArraySingleString, 4, INT32_MAX, RecordType::BinaryObjectString, 1'000'000, "c1",
              RecordType::ObjectNullMultiple, INT32_MAX - 1);
    EXPECT_THAT(*ToObject<StartGameDto>(roomy.End())->CreatureIds, testing::ElementsAre("c1"));
}

TEST(Payload, BadInputSaysWhatWasWrong)
{
    using enum RecordType;
    const std::string text = "System.String";
    // Object 4 is the array of list 3. In the last case 5000 references to one string of 5000
    // characters make 25 million characters out of about 30 kB, so a limit on the payload's size
    // alone would not stop it.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "empty"},
        {Bytes(ObjectGraph::MaxPayloadSize + 1), "oversized"},
        {Bytes(20, 'x'), "header"},
        {ToByteArray(RoomCurrentDto()), "expected Talvor.Shared.Core.Data.Dtos.Game.StartGameDto"},
        {Stream().End(), "root object is missing"},
        {StartGame().End(), "refers to an object that is missing"},
        {StartGame().Put(BinaryObjectString, 3, "a").End(), "expected System.Collections.Generic.List"},
        {StartGame().Put(BinaryObjectString, 1, "a").End(), "two objects have the id 1"},
        {StartGame().List(3, "System.Version", 0).End(), "foreign type"},
        {StartGame().List(3, RecordName(InfoOf(std::type_identity<DailyMissionDto>{})), 0).End(), "foreign type"},
        {StartGame().Put(BinaryLibrary, 9, "Other").End(), "foreign library \"Other\""},
        {StartGame().List(3, text, 2).Put(ArraySingleString, 4, 1, ObjectNull).End(), "longer than its items"},
        {StartGame().List(3, text, -1).Put(ArraySingleString, 4, 0).End(), "longer than its items"},
        {StartGame().List(3, text, INT32_MAX).Put(ArraySingleString, 4, INT32_MAX, ObjectNullMultiple, INT32_MAX).End(),
         "list is oversized"},
        {StartGame().Put(ArraySingleString, 3, INT32_MAX, ObjectNullMultiple, INT32_MAX - 1, ObjectNull).End(),
         "array is oversized"},
        {StartGame().Put(ArraySinglePrimitive, 3, INT32_MAX, PrimitiveType::Int64).End(), "truncated"},
        {StartGame().List(3, text, 5000).Repeat(4, 5000, 5).Put(BinaryObjectString, 5, std::string(5000, 'x')).End(),
         "unfolds into oversized records"},
    };
    for (const auto& [payload, problem] : cases)
        EXPECT_THAT(ErrorOf<StartGameDto>(payload), HasSubstr(problem));
}

TEST(Payload, EveryTruncationFails)
{
    const Bytes whole = ToByteArray(FromJson<StartGameDto>(R"({"PveLevel":1,"CreatureIds":["c1"]})"));
    // Starts at one byte, because no bytes at all are reported as "empty". The last round drops
    // only the closing MessageEnd.
    for (auto end = whole.begin() + 1; end != whole.end(); ++end)
        EXPECT_THAT(ErrorOf<StartGameDto>(Bytes(whole.begin(), end)), HasSubstr("truncated"));
}

TEST(Payload, RefusesCyclesAndChainsHoweverTheyArrive)
{
    AbilityPhaseDto tailFirst;
    EffectorDataPtr chain;
    for (int i = 0; i < 100; ++i)
    {
        chain = std::make_shared<AbilityEffectorDataDto>(AbilityEffectorDataDto{.EffectorData = chain});
        // Each link is listed after the one it wraps, so a reader meets every effect just one step
        // above an effect it already knows. Depth must still add up to 100 across the items.
        tailFirst.EffectorsToApplyAtCaster.push_back(chain);
    }
    EXPECT_THAT(ErrorOf<AbilityEffectorDataDto>(ToByteArray(*chain)), HasSubstr("nested too deeply"));
    EXPECT_THAT(ErrorOf<AbilityPhaseDto>(ToByteArray(tailFirst)), HasSubstr("nested too deeply"));

    const auto ring = std::make_shared<AbilityEffectorDataDto>();
    ring->EffectorData = ring;
    EXPECT_THAT(ErrorOf<AbilityEffectorDataDto>(ToByteArray(*ring)), HasSubstr("cycle"));
    // The object owns itself through this pointer and would never be freed otherwise.
    ring->EffectorData.reset();
}

} // namespace Brackenvow
