/*
 * Builds the campaign from two JSON tables: abilities become shared assets first, then each
 * chapter row becomes a chapter with its missions and their enemy parties. Creatures name their
 * abilities by id, and these are looked up among the assets just loaded. The file path travels
 * down through the helpers only to be named in errors, and one bad row makes the whole load throw.
 */
#include "game/foundation/campaign/CampaignTables.h"

#include "base/Json.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

AbilitiesExporter LoadAbilities(const std::filesystem::path& file)
{
    const auto definitions = ReadJsonFile<std::vector<AbilityDto>>(file, JsonMode::Sparse);
    return {ConvertAll(definitions, [](const AbilityDto& definition) {
        return std::make_shared<AbilityData>(CreatureAbilityDtoWrapper::FromDto(definition));
    })};
}

// Gives a creature its row's id both on the account wrapper and on the inner creature, and starts
// it at full health: a row with a HealthMax of 120 yields a HealthCurrent of 120.
AccountCreatureDtoWrapper MakeCreature(const CreatureRow& row, const AbilitiesExporter& authored,
                                       const std::filesystem::path& file)
{
    CreatureDtoWrapper creature{.Id = row.Id,
                                .ModelRefId = static_cast<int>(row.Type),
                                .Type = row.Type,
                                .Rarity = row.Rarity,
                                .Level = row.Level,
                                .HealthMax = row.HealthMax,
                                .UseLocalData = true};
    creature.NftMetadata->Attributes = std::make_shared<PartMap>(row.Parts);

    for (const std::string& id : row.Abilities)
    {
        // The list is searched from the front, so the first ability with a matching id is used.
        // Creatures that name the same ability share one object, and a change to it shows in all
        // of them.
        const auto ability =
            std::ranges::find_if(authored.Abilities, [&](const auto& asset) { return asset->Data->Id == id; });
        if (ability == authored.Abilities.end())
            throw JsonError(fmt::format("{}: Abilities of {}: there is no ability \"{}\"", file.string(), row.Id, id));
        creature.AbilitiesLocal.push_back(*ability);
    }
    return {.CreatureId = row.Id, .CreatureRef = std::move(creature), .HealthCurrent = row.HealthMax};
}

std::shared_ptr<ChapterData> MakeChapter(const ChapterRow& row, const AbilitiesExporter& abilities,
                                         const std::filesystem::path& file)
{
    if (row.Missions.empty())
        throw JsonError(fmt::format("{}: Missions of chapter {}: must not be empty", file.string(), row.Number));

    auto chapter =
        std::make_shared<ChapterData>(row.Number, row.ChapterName, row.ChapterLevelEnvironment, row.ChapterIconId);
    // Stars and State are not set here: a mission starts with 0 stars and Locked until progress is
    // written into it.
    chapter->Missions = ConvertAll(row.Missions, [&](const MissionRow& mission) {
        return std::make_shared<MissionData>(
            MissionData{.Level = mission.Level,
                        .MissionName = mission.MissionName,
                        .Difficulty = mission.Difficulty,
                        .EnemyCreatureInitializations = MakeParty(mission.Enemies, abilities, file)});
    });
    return chapter;
}

} // namespace

ChaptersContainer LoadChapters(const std::filesystem::path& tablesFolder)
{
    const std::filesystem::path file = tablesFolder / "chapters.json";
    const auto rows = ReadJsonFile<std::vector<ChapterRow>>(file);
    if (rows.empty())
        throw JsonError(file.string() + ": must hold a chapter");

    // The abilities must be in the container before any chapter is converted, because MakeChapter
    // resolves enemy abilities against them.
    ChaptersContainer container{LoadAbilities(tablesFolder / "abilities.json")};
    container.Chapters =
        ConvertAll(rows, [&](const ChapterRow& row) { return MakeChapter(row, container.Abilities, file); });
    return container;
}

std::vector<AccountCreatureDtoWrapper> MakeParty(const std::vector<CreatureRow>& rows,
                                                 const AbilitiesExporter& abilities, const std::filesystem::path& file)
{
    return ConvertAll(rows, [&](const CreatureRow& row) { return MakeCreature(row, abilities, file); });
}

} // namespace Brackenvow
