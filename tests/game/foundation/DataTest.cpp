/*
 * Checks that the game's data loads into a container or fails with a useful message, that data
 * survives the way through its mirror types and back, and that daily missions are drawn from
 * creature pools as configured. The loading tests install a copy of the real content with one file
 * replaced. The mirror tests compare both ends as JSON or field by field, after filling in the
 * numbers that a mirror cannot leave out.
 */
#include "base/Container.h"
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "game/foundation/campaign/CampaignTables.h"
#include "game/foundation/campaign/ChapterCreaturePool.h"
#include "game/foundation/campaign/DailyMissionSettings.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/data/TalvorDataInstaller.h"
#include "game/foundation/mirrors/RoomDataExtensions.h"
#include "game/foundation/mirrors/StoreMirrors.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace Brackenvow
{
namespace
{

using namespace Testing;
using testing::HasSubstr;
namespace Files = std::filesystem;

/// Installs a copy of the game's data in which `file` holds `text`.
std::shared_ptr<Container> InstallWith(const std::string& file, const std::string& text)
{
    const TemporaryDirectory copy;
    // The data is copied so that the replacement does not touch the real content.
    for (const char* folder : {"data", "tables"})
        Files::copy(ContentDirectory() / folder, copy.Path() / folder);
    // Opening the stream empties an existing file or makes a new one. The temporary stream is
    // closed at the end of the statement, so the installer reads the full text.
    std::ofstream(copy.Path() / file) << text;

    auto scope = std::make_shared<Container>();
    // The catalogue still looks at the real content, so the icons and other assets named in the
    // copied data can be found.
    TalvorDataInstaller(copy.Path(), copy.Path(), AssetCatalogue(ContentDirectory())).InstallBindings(*scope);
    return scope;
}

TEST(DataAssets, AFaultyFileStopsTheStartWithItsNameAndField)
{
    // The rows stand for different faults: a missing field, a value of the wrong type, an unknown
    // name, an asset that does not exist and an ability that no table has.
    const struct
    {
        const char* File;
        const char* Text;
        const char* Field;
    } cases[] = {
        {"data/AutoPlaySettings.json", R"({"IsEnabled": true})", "IsEnabledForPvP"},
        {"data/AutoPlaySettings.json", R"({"IsEnabled": "yes", "IsEnabledForPvP": false})", "IsEnabled"},
        {"data/CameraTransitionData.json", R"({"transitions": {"Attic": 1}})", "Attic"},
        {"data/IconsData.json", R"({"iconVisuals": [{"id": "coin", "icon": "no/such"}]})", "icon"},
        {"tables/tutorial.json",
         R"({"EnemyCreatures": [], "PlayerCreatures": [{"Id": "a", "Type": "Brimlet", "Rarity": "Rare", "Level": 0,
             "HealthMax": 1, "Parts": {}, "Abilities": ["sneeze"]}]})",
         "sneeze"},
    };
    // One message has to hold both the file and the field, so that whoever wrote the data can find
    // the place.
    for (const auto& [file, text, field] : cases)
        EXPECT_THAT([&] { InstallWith(file, text); },
                    testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr(file), HasSubstr(field))));
}

TEST(DataAssets, ADeploymentReplacesTheServerDataAndARunStartsOnTheFirstMission)
{
    // This file lies beside the two copied folders, not inside them.
    const auto scope =
        InstallWith("ServerData.json", R"({"serverHost": "https://example.org", "serverType": "Production",
        "walletKitProjectId": "p", "s3partsBucketAccessKey": "", "s3partsBucketSecretKey": ""})");

    EXPECT_EQ(scope->Resolve<ServerData>().ServerHost, "https://example.org");
    // With the server type Production, no debug settings are bound.
    EXPECT_EQ(scope->TryResolve<DebugSettings>(), nullptr);
    EXPECT_EQ(scope->Resolve<CurrentGameData>().MissionData,
              scope->Resolve<ChaptersContainer>().FindChapter(0)->Missions[0]);
}

/// Mirrors have no absent numbers, so an effect comes back with all of them present.
EffectorDataPtr WithDefaults(const EffectorDataPtr& effect)
{
    // Works on a copy, because the authored effect is shared and must keep its gaps.
    auto full = std::make_shared<AbilityEffectorDataDto>(*effect);
    full->DamageType = effect->DamageType.value_or(AbilityDamageType{});
    // The three optionals have the same type, so one loop over their addresses fills them all.
    for (auto* number : {&full->Percentage, &full->ChanceToAttackDifferentTarget, &full->HealthChange})
        *number = number->value_or(0);
    full->BreakOnDamage = effect->BreakOnDamage.value_or(false);
    // Effects can be nested; the recursion ends at the one without an inner effect.
    full->EffectorData = effect->EffectorData ? WithDefaults(effect->EffectorData) : nullptr;
    return full;
}

TEST(Mirrors, CarryEveryAuthoredAbilityThereAndBack)
{
    // Taken by value, since each ability is changed below.
    for (AbilityDto ability :
         ReadJsonFile<std::vector<AbilityDto>>(ContentDirectory() / "tables/abilities.json", JsonMode::Sparse))
    {
        // Two different values other than zero, so that a lost or swapped id shows up.
        ability.FrameVisualId = 3;
        ability.DescriptionVisualId = 5;
        // Takes in all three steps at once: into the mirror, through its copy and out again.
        const AbilityDto back = CreatureAbilityDtoWrapper::FromDto(ability).Copy().ToDto();

        // The gaps are filled only after the round trip, so the mirror has been given the ability
        // as it was authored.
        for (AbilityPhaseDto& phase : ability.Phases)
            for (auto* effects : {&phase.EffectorsToApplyAtCaster, &phase.EffectorsToRemoveFromCaster,
                                  &phase.EffectorsToApplyAtTargets, &phase.EffectorsToRemoveFromTargets})
                *effects = ConvertAll(*effects, WithDefaults);
        // Compared as JSON, which takes in all the fields that are written, nested ones too.
        EXPECT_EQ(ToJson(back), ToJson(ability));
    }
}

TEST(Mirrors, MakeUpMissingIdsAndCopyDeeply)
{
    const AccountCreatureDtoWrapper creature;
    // The creature does not keep the id it makes up, so two conversions give two ids.
    EXPECT_NE(creature.ToDto().CreatureId, creature.ToDto().CreatureId);

    CreatureAbilityEffectorDataDtoWrapper effect{.Id = "",
                                                 .EffectorData = CreatureAbilityEffectorDataDtoWrapper{.Icon = 1}};
    // The effect does keep its id, so both conversions agree. The wrapper itself then holds it,
    // with the 36 characters of a UUID written with hyphens.
    EXPECT_EQ(effect.ToDto()->Id, effect.ToDto()->Id);
    EXPECT_EQ(effect.Id.size(), 36u);
    // A shared inner effect would carry this change back into the original.
    effect.Copy().EffectorData->Icon = 2;
    EXPECT_EQ(effect.EffectorData->Icon, 1);

    // Every field is given a value, so one that the mirror drops makes the two texts differ.
    const auto item =
        FromJson<AccountEquipmentItemDto>(R"({"Id": 7, "ProductId": "p", "Count": 2, "Product": {"Id": "p",
        "TypeVal": 1, "Image": "i", "Images": ["j"], "CoinPrice": 3, "CrystalPrice": 4, "Name": "n", "Description": "d",
        "Details": {"Medicine": {"HealHp": 50}}, "IsDeleted": true, "AllowedForBuy": true, "MaxCountPerAccount": 9}})");
    EXPECT_EQ(ToJson(AccountEquipmentItemDtoWrapper::FromDto(item).ToDto()), ToJson(item));
}

TEST(Mirrors, ARoomsCreatureTakesItsCooldownsFromItsState)
{
    // These cooldowns, 3 and 4, are what the abilities are set to; the ones still running come
    // from the state.
    const RoomPlayerCreatureSnapshotDto snapshot{
        .Id = "c",
        .HealthMax = 90,
        .Abilities = {{.Id = "bite", .CoolDown = 3}, {.Id = "roar", .CoolDown = 4, .Index = 1}}};
    const RoomPlayerCreatureStateDto state{.HealthCurrent = 40, .Abilities = {{.Id = "roar", .CoolDown = 2}}};

    const AccountCreatureDto owned = RoomDataExtensions::From(snapshot, state, "account");

    EXPECT_EQ(owned.HealthCurrent, 40);
    // Bite is not in the state, so it has 0. Roar has the state's 2, found by its id: it is second
    // here but first there.
    EXPECT_EQ(ConvertAll(owned.CreatureRef->Abilities, [](const auto& ability) { return ability.CoolDown; }),
              (std::vector{0, 2}));
    // Goes on through two more conversions, which must keep the health and the order of the
    // abilities.
    const CreatureEditDto edit = RoomDataExtensions::From(RoomDataExtensions::From(owned));
    EXPECT_EQ(edit.HealthMax, 90);
    EXPECT_THAT(edit.AbilityIds, testing::ElementsAre("bite", "roar"));
}

TEST(DailyMissionAuthoring, DrawsThreeFromEachPoolUnderStableIds)
{
    const LogCapture log;
    const ChaptersContainer chapters = LoadChapters(ContentDirectory() / "tables");
    const auto pool = std::make_shared<ChapterCreaturePool>(chapters);
    // Far beyond the last chapter, and so brought back to the last index.
    pool->ChapterNumber = 99;
    pool->OnChapterChanged();
    const std::string firstId = pool->Creatures.at(0).CreatureId;
    // Building the pool a second time must give the creatures the same ids as before.
    pool->OnChapterChanged();
    EXPECT_EQ(pool->ChapterNumber, std::ssize(chapters.Chapters) - 1);
    // Compares with the id of the creature inside, so this also shows that the two ids are the
    // same.
    EXPECT_EQ(pool->Creatures[0].CreatureRef->Id, firstId);
    // The pool's creature has its own id, although its chapter's mission has creatures too.
    EXPECT_NE(firstId, chapters.Chapters.back()->Missions[0]->EnemyCreatureInitializations[0].CreatureId);

    DailyMissionSettings settings;
    settings.OnValidate();
    DailyMissionSettings::Dto& setup = settings.DailyMissionSetups.at(6);
    // The key is the coin that a creature from this pool earns, as the drawn creatures show below.
    setup.CreaturePools[25] = std::make_shared<CreaturePool>();
    EXPECT_FALSE(setup.ToDto(6));
    // An exact list, so loading the chapters and building the pool must not have logged anything
    // either.
    EXPECT_THAT(log.Texts(),
                testing::ElementsAre("CreaturePool is empty!", "No creatures found for daily mission setup for day 6"));

    // Holds fewer than three, so both are drawn.
    setup.CreaturePools[25]->Creatures = {pool->Creatures[0], pool->Creatures[1]};
    setup.CreaturePools[10] = pool;
    const auto drawn = *setup.ToDto(6)->Creatures;
    // The pool with the higher coin comes first: two at 25, then three at 10.
    EXPECT_THAT(ConvertAll(drawn, [](const auto& creature) { return creature.EarnedCoin; }),
                testing::ElementsAre(25, 25, 10, 10, 10));
    // The three from the larger pool must be different creatures.
    EXPECT_EQ((std::set<std::string>{drawn[2].CreatureId, drawn[3].CreatureId, drawn[4].CreatureId}).size(), 3u);
}

} // namespace
} // namespace Brackenvow
