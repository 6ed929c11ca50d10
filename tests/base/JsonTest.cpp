#include "base/Json.h"
#include "base/OrderedMap.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>

namespace Brackenvow
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large)

struct Point
{
    int X = 0;
    int Y = 0;
};

struct Item
{
    int Count = 7;
    Size Fit{};
    std::optional<Point> Place;
    std::shared_ptr<const Item> Spare;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Count, Fit, Place, Spare))

struct Named
{
    NullableString Name;
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Order : Named
{
    std::int64_t Id = 0;
    Decimal Price;
    DateTime At;
    float Weight = 0;
    std::vector<Item> Items;
    OrderedMap<float, std::string> Steps;
    std::map<Size, bool> Stock;
};
BOOST_DESCRIBE_STRUCT(Order, (Named), (Id, Price, At, Weight, Items, Steps, Stock))

} // namespace

template <>
struct JsonMapping<Point>
{
    static void Read(const JsonReader& json, Point& point) { point = {json.Item(0).As<int>(), json.Item(1).As<int>()}; }
    static JsonValue Write(const Point& point) { return JsonValue::Array({point.X, point.Y}); }
};

TEST(Json, EveryKindOfValueSurvivesExactly)
{
    const std::string text =
        R"({"Name":"a\"\né","Id":9007199254740993,"Price":1234567890123456789.0123456780,)"
        R"("At":"2025-03-05T09:18:22.1619505Z","Weight":0.1,)"
        R"("Items":[{"Count":1,"Fit":9,"Place":[3,-4],"Spare":{"Count":2,"Fit":1,"Place":null,"Spare":null}}],)"
        R"("Steps":{"50":"b","22.9":"a"},"Stock":{"Large":true}})";
    EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
    EXPECT_EQ(JsonValue::Parse(JsonValue::Parse(text).Dump(2)).Dump(), text);
}

TEST(Json, LenientReadingForgivesWhatAPeerMayDo)
{
    const auto order = FromJson<Order>(R"({"name":"","ID":5.0,"Other":1,"Steps":null,"Weight":1e300,)"
                                       R"("items":[{"fit":"large"}]})");
    EXPECT_FALSE(order.Name.IsAbsent());
    EXPECT_EQ(order.Id, 5);
    EXPECT_EQ(order.Weight, std::numeric_limits<float>::max());
    EXPECT_EQ(order.Items.at(0).Count, 7);
    EXPECT_EQ(order.Items.at(0).Fit, Size::Large);
    EXPECT_EQ(ToJson(FromJson<Named>("{}")), R"({"Name":null})");
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(NAN))));
}

TEST(Json, ErrorsNameTheField)
{
    const struct
    {
        JsonMode Mode;
        std::string Text, Error;
    } cases[] = {
        {JsonMode::Lenient, R"([{"Count":1},{"Spare":{"Count":"x"}}])",
         "[1].Spare.Count: expected a number, found a string"},
        {JsonMode::Lenient, R"([{"Count":3000000000}])", "[0].Count: expected a whole number"},
        {JsonMode::Lenient, R"([{"Count":1.5}])", "[0].Count: expected a whole number"},
        {JsonMode::Lenient, R"([{"Place":[1]}])", "[0].Place: expected at least 2 items"},
        {JsonMode::Lenient, "{}", "expected an array, found an object"},
        {JsonMode::Lenient, "[\n{", "line 2"},
        {JsonMode::Lenient, std::string(100'000, '['), "nested too deeply"},
        {JsonMode::Sparse, R"([{"Cuont":1}])", "[0].Cuont: unknown member"},
        {JsonMode::Sparse, R"([{"Fit":2}])", R"([0].Fit: "2" is none of Small, Large)"},
        {JsonMode::Strict, R"([{"Count":1,"Fit":"Small"},{"Count":1}])", "[1].Fit: missing"},
    };
    for (const auto& each : cases)
    {
        EXPECT_THAT([&] { FromJson<std::vector<Item>>(each.Text, each.Mode); },
                    ThrowsMessage<JsonError>(HasSubstr(each.Error)));
    }
}

TEST(Json, ErrorsNameTheFile)
{
    const std::filesystem::path file = testing::TempDir() + NewGuid() + ".json";
    const auto read = [&] { ReadJsonFile<Item>(file); };
    EXPECT_THAT(read, ThrowsMessage<JsonError>(file.string() + ": the file cannot be opened"));
    std::ofstream(file) << R"({"Fit":0})";
    EXPECT_THAT(read, ThrowsMessage<JsonError>(file.string() + ": Count: missing"));
    std::filesystem::remove(file);
}

} // namespace Brackenvow
