#include "base/Encoding.h"
#include "base/NullableString.h"
#include "base/OrderedMap.h"
#include "base/TextFormat.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Brackenvow
{

TEST(TextFormat, Numbers)
{
    EXPECT_EQ(FormatNumber(22.9f), "22.9");
    EXPECT_EQ(FormatNumber(1e6), "1000000");
    EXPECT_EQ(FormatNumber(1e21), "1E+21");
    EXPECT_EQ(FormatGrouped(Decimal::Parse("-123456.5")), "-123,457");
    EXPECT_EQ(FormatGrouped(999), "999");
}

TEST(TextFormat, IdentifiersAreHyphenatedAndDistinct)
{
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Encoding, GoesBothWaysAndRefusesMalformedText)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded).value()), plain);
        EXPECT_EQ(AsText(FromBase64(ToBase64Url(AsBytes(plain))).value()), plain);
        EXPECT_EQ(AsText(FromHex(ToHex(AsBytes(plain))).value()), plain);
        EXPECT_EQ(PercentDecode(PercentEncode(plain)), plain);
    }
    EXPECT_EQ(PercentEncode("a b/é~", "/"), "a%20b/%C3%A9~");
    EXPECT_FALSE(FromBase64("Z") || FromBase64("Z=g=") || FromHex("abc") || FromHex("0g") || PercentDecode("a%"));
}

TEST(NullableString, IsAStringThatKnowsAbsentFromEmpty)
{
    NullableString text;
    EXPECT_TRUE(text != NullableString("") && text == "" && text == std::string() && std::string() == text);
    text += "a";
    EXPECT_EQ(text, NullableString("a"));
    EXPECT_EQ(fmt::format("{}", text) + text, "aa");
}

TEST(OrderedMap, KeepsInsertionOrderAtAnySize)
{
    for (const int count : {3, 17, 40})
    {
        OrderedMap<std::string, int> map;
        for (int i = count; i > 0; --i)
            map[std::to_string(i)] = i;
        map.insert_or_assign("1", -1);
        map.erase(std::to_string(count));

        EXPECT_EQ(std::ssize(map), count - 1);
        EXPECT_EQ(map.front().second, count - 1);
        EXPECT_EQ(map.back().second, -1);
        EXPECT_EQ(map.at("2"), 2);
        EXPECT_FALSE(map.contains(std::to_string(count)));
    }
}

} // namespace Brackenvow
