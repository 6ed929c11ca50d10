/*
 * Serves the game's tables and an empty connection check to anybody, and the day's mission to
 * signed-in players. The tables become JSON once, when the routes are added, while the mission is
 * described anew for each request.
 */
#include "shared-data/progression/DailyRewardHelper.h"
#include "stand-in/backend/Endpoints.h"

namespace Brackenvow::StandIn
{

namespace
{

DailyMissionDto DescribeDailyMission(const Tables& tables, DateTime now)
{
    // The row and the weekday below come from the same `now`, so they cannot disagree around
    // midnight.
    const DailyMissionRow& row = tables.DailyMissionAt(now);
    std::vector<DailyMissionCreatureDto> creatures;
    for (const CreatureRow& enemy : row.Enemies)
        creatures.push_back({.EarnedCoin = row.CoinsPerEnemy, .CreatureId = enemy.Id});

    // Every enemy pays the same, so the least and the most are equal: 3 enemies at 50 coins give
    // 150 for both.
    const int coins = static_cast<int>(row.CoinsPerEnemy * row.Enemies.size());
    return {.Id = row.Id,
            .DayOfWeek = static_cast<std::uint32_t>(now.DayOfWeek()),
            .Creatures = creatures,
            .HealthMultipliers = row.HealthMultipliers,
            .NumberOfCreatures = MaxPartySize,
            .Environment = DailyMissionSetupEnvironmentDto{row.SceneName},
            .MinCoinsEarned = coins,
            .MaxCoinsEarned = coins,
            .MinCrystalsEarned = row.Crystals.Min,
            .MaxCrystalsEarned = row.Crystals.Max,
            .MinExperienceEarned = row.Experience.Min,
            .MaxExperienceEarned = row.Experience.Max};
}

} // namespace

void AddStaticDataEndpoints(Router& router, const Realm& realm)
{
    // Each route owns a copy of its finished response, so a later change to the table would not
    // show.
    const auto serve = [&](const std::string& name, const auto& table) {
        router.Add("GET", "/api/app/staticdata/" + name, Access::Open,
                   [response = JsonResponse(table)](const Call&) { return response; });
    };
    serve("reshuffle-prices", realm.Content.Economy.ReshufflePrices);
    serve("creature-levels", realm.Content.Economy.CreatureLevels);
    serve("account-levels", realm.Content.Levels);
    serve("account-ranks", realm.Content.Ranks);
    serve("daily-reward", DailyRewardHelper::GetInitData());
    // Adds one route per room type, with the type's name as a piece of the path.
    for (const RoomTerms& terms : realm.Content.Economy.Rooms)
        serve("game/" + EnumName(terms.Type) + "/fee", terms.Fee);

    router.Add("GET", "/api/app/dailymissions", Access::SignedIn,
               [&realm](const Call&) { return DescribeDailyMission(realm.Content, realm.Time.UtcNow()); });

    router.Add("POST", "/api/app/checkconnection/ping-pong", Access::Open,
               [](const Call&) { return Net::HttpResponse(); });
}

} // namespace Brackenvow::StandIn
