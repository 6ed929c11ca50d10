/*
 * Checks how records cross into JSON and back: which members travel, which of two keys for one
 * value wins, and how null differs from empty.
 */
#include "shared-data/records/Records.h"
#include "base/Json.h"

#include <gmock/gmock.h>

namespace Brackenvow
{

TEST(Records, AUsersRoleIsNoJsonMember)
{
    // Lower-case keys still match, and the stray Role is skipped without an error, so only roleVal
    // decides.
    auto user = FromJson<UserDto>(R"({"id":"u","roleVal":3,"Role":0})");
    EXPECT_EQ(user.Role(), SystemRole::Service);
    user.SetRole(SystemRole::Node);
    EXPECT_EQ(ToJson(user), R"({"Id":"u","RoleVal":1})");
}

TEST(Records, AProductsTypeTravelsTwiceAndTheLaterWins)
{
    EXPECT_EQ(FromJson<StoreProductDto>(R"({"Type":0,"TypeVal":null})").Type(), std::nullopt);
    const auto product = FromJson<StoreProductDto>(R"({"TypeVal":null,"Type":0})");
    EXPECT_EQ(product.Type(), StoreProductType::Medicine);
    EXPECT_THAT(ToJson(product), testing::StartsWith(R"({"Id":null,"Type":0,"TypeVal":0,)"));
}

TEST(Records, AbsentAndEmptyStayApart)
{
    EXPECT_EQ(ToJson(SignInDto{.DeviceHash = "d"}), R"({"WalletId":null,"DeviceHash":"d"})");
    EXPECT_EQ(ToJson(NftMetadataDto()), R"({"Name":"","Description":"","Attributes":null})");
    // A null here still yields a value that tests true, whereas a null inside the list of
    // effectors throws.
    EXPECT_TRUE(FromJson<RoomPlayerCreatureSnapshotDto>(R"({"NftMetadataAttributes":null})").NftMetadataAttributes);
    EXPECT_THROW(FromJson<AbilityPhaseDto>(R"({"EffectorsToApplyAtCaster":[null]})"), JsonError);
}

} // namespace Brackenvow
