#include "shared-data/progression/DailyRewardHelper.h"
#include "stand-in/backend/AccountDescriptions.h"
#include "stand-in/backend/CreatureCare.h"
#include "stand-in/backend/Endpoints.h"

namespace Brackenvow::StandIn
{

namespace
{

void ClaimDailyReward(Account& account, DateTime now)
{
    const Decimal reward =
        DailyRewardHelper::GetCrystalReward(account.LastDailyReward, now, DailyRewardHelper::GetInitData()).Reward;
    if (reward == 0)
        throw Refusal(HttpStatus::Conflict, "The daily reward has been claimed already.");
    account.Crystals += reward;
    account.LastDailyReward = now;
}

/// The row with that key, which is added in order if there is none.
template <class Row>
Row& RowFor(std::vector<Row>& rows, std::uint16_t Row::* key, std::uint16_t value)
{
    auto row = std::ranges::lower_bound(rows, value, {}, key);
    if (row == rows.end() || *row.*key != value)
        *(row = rows.emplace(row)).*key = value;
    return *row;
}

AccountChapterDto SaveStars(Realm& realm, const Call& call)
{
    const auto request = call.Body<AccountChapterUpdateLevelDto>();
    if (request.Stars > MaxStars)
        throw Refusal(HttpStatus::BadRequest, "Stars must be from 0 to 3.");
    if (!realm.Content.FindMission(request.Number, request.Level))
        throw Refusal(HttpStatus::NotFound, "There is no such mission.");

    AccountChapterDto saved;
    realm.Accounts.Update(call.AccountId, [&](Account& account) {
        AccountChapterDto& chapter = RowFor(account.Chapters, &AccountChapterDto::Number, request.Number);
        AccountChapterLevelDto& level = RowFor(chapter.Levels, &AccountChapterLevelDto::Level, request.Level);
        level.Stars = std::max(level.Stars, request.Stars);
        saved = chapter;
    });
    return saved;
}

} // namespace

void AddAccountEndpoints(Router& router, Realm& realm)
{
    using enum Access;

    router.Add("GET", "/api/app/user/current", SignedIn,
               [&realm](const Call& call) { return DescribeUser(realm, realm.Accounts.Load(call.AccountId)); });

    router.Add("PUT", "/api/app/user/current", SignedIn, [&realm](const Call& call) {
        call.Body<UserEditDto>(); // It has no members, so there is nothing to change.
        return DescribeUser(realm, realm.Accounts.Load(call.AccountId));
    });

    router.Add("PUT", "/api/app/account/set-tutorial-status", SignedIn, [&realm](const Call& call) {
        const auto mark = [&](Account& account) { StoreTutorialStatus(realm, account, call.QueryFlag("isShowed")); };
        return DescribeAccount(realm, realm.Accounts.Update(call.AccountId, mark));
    });

    router.Add("PUT", "/api/app/account/daily-reward/claim", SignedIn, [&realm](const Call& call) {
        const auto claim = [&](Account& account) { ClaimDailyReward(account, realm.Time.UtcNow()); };
        return DescribeAccount(realm, realm.Accounts.Update(call.AccountId, claim));
    });

    router.Add("GET", "/api/app/account/chapters", SignedIn,
               [&realm](const Call& call) { return realm.Accounts.Load(call.AccountId).Chapters; });

    router.Add("POST", "/api/app/account/chapters", SignedIn,
               [&realm](const Call& call) { return SaveStars(realm, call); });
}

} // namespace Brackenvow::StandIn
