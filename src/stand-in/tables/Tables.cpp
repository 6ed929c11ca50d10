/*
 * Reads the game's content tables from JSON files at start-up, checks them against each other and
 * then answers lookups in them. Load reads the seven files, runs CheckAll, whose first failed
 * requirement throws, and only then derives AbilityDefinitions from Abilities. Some lookups rely
 * on those checks: DailyMissionAt indexes without a test because there are exactly seven rows.
 * Equip turns a creature's ability names into slots, both for the full abilities and for the
 * snapshots that rooms hold.
 */
#include "stand-in/tables/Tables.h"

#include "base/Json.h"
#include "shared-data/progression/CreatureAbilityHelper.h"
#include "shared-data/rules/Formation.h"

#include <fmt/format.h>

#include <set>

namespace Brackenvow::StandIn
{

namespace
{

/// Finds at start-up what would otherwise fail in the middle of somebody's game.
class TableCheck
{
public:
    TableCheck(const Tables& tables, std::filesystem::path file) : _tables(tables), _file(std::move(file)) {}

    void Require(bool condition, const std::string& problem) const
    {
        if (!condition)
            throw JsonError(_file.string() + ": " + problem);
    }

    void Party(const std::vector<CreatureRow>& party) const
    {
        Require(!party.empty(), "a list of creatures is empty");
        std::set<std::string> ids;
        for (const CreatureRow& creature : party)
        {
            Require(ids.insert(creature.Id).second, "two creatures are called " + creature.Id);
            Require(creature.HealthMax >= 1, creature.Id + " has no health");
            for (const std::string& id : creature.Abilities)
            {
                // An unknown ability must be caught here, since Equip would silently skip it and
                // move the later abilities down a slot.
                Require(_tables.FindAbility(id), creature.Id + ": there is no ability \"" + id + '"');
                Require(std::ranges::count(creature.Abilities, id) == 1, creature.Id + " has " + id + " twice");
            }
        }
    }

    /// A side of a battle: the game has places for no more.
    void Side(const std::string& name, const std::vector<CreatureRow>& side) const
    {
        // Party comes first, so a side must have at least one creature as well as at most
        // Formation::PartySize.
        Party(side);
        Require(side.size() <= Formation::PartySize,
                fmt::format("{} fields {} creatures, but a side of a battle holds {}", name, side.size(),
                            Formation::PartySize));
    }

    void Items(const ItemCounts& items) const
    {
        for (const auto& [id, count] : items)
            Require(_tables.FindProduct(id), "there is no product \"" + id + '"');
    }

private:
    // Only a reference: the tables must outlive the check, as they do in CheckAll.
    const Tables& _tables;
    const std::filesystem::path _file;
};

void CheckEconomy(const Tables& tables, const TableCheck& check)
{
    const EconomyTable& economy = tables.Economy;
    check.Require(!economy.NewAccount.Names.empty(), "NewAccount needs Names");
    check.Items(economy.NewAccount.Items);
    check.Items(economy.NewAccount.TutorialItems);
    check.Items(economy.MissionStep.Items);
    // Walks the enum and not the rows, so that a room type with no terms is noticed. After this,
    // FindTerms is not null for any named room type.
    for (const auto& [type, name] : EnumMembers<GameRoomType>)
    {
        check.Require(tables.FindTerms(type), "Rooms lacks " + std::string(name));
        check.Items(tables.FindTerms(type)->Win.Items);
        check.Items(tables.FindTerms(type)->Loss.Items);
    }
}

void CheckAll(const Tables& tables, const std::filesystem::path& folder)
{
    const auto in = [&](const char* file) { return TableCheck(tables, folder / file); };

    for (const AbilityDto& ability : tables.Abilities)
        in("abilities.json").Require(ability.Loops > 0 && !ability.Phases.empty(), ability.Id + " does nothing");
    for (const StoreProductDto& product : tables.Products)
        in("products.json").Require(product.Details && product.Details->Medicine, product.Id + " heals nothing");

    // Party and not Side: starters are not bound by the number of places on a battlefield.
    in("starters.json").Party(tables.Starters);
    in("tutorial.json").Side("the player's side", tables.Tutorial.PlayerCreatures);
    in("tutorial.json").Side("the enemy's side", tables.Tutorial.EnemyCreatures);
    for (const ChapterRow& chapter : tables.Chapters)
    {
        for (const MissionRow& mission : chapter.Missions)
            in("chapters.json")
                .Side(fmt::format("chapter {}, mission {}", chapter.Number, mission.Level), mission.Enemies);
    }

    const TableCheck daily = in("daily-missions.json");
    // DailyMissionAt uses the day of the week as an index with no bounds check, so fewer than
    // seven rows would let it read past the end.
    daily.Require(tables.DailyMissions.size() == 7, "there must be one mission for each day of the week");
    for (const DailyMissionRow& mission : tables.DailyMissions)
    {
        daily.Side(mission.Id, mission.Enemies);
        // Both ends count, so 5 to 5 passes as a fixed amount, while 6 to 5 and anything below 0
        // are refused.
        for (const AmountRange& range : {mission.Crystals, mission.Experience})
            daily.Require(0 <= range.Min && range.Min <= range.Max, mission.Id + " has an empty range");
    }
    CheckEconomy(tables, in("economy.json"));
}

/// What `make` makes of each row that the creature's abilities name, slot by slot, with the slot and whether it is
/// open. One that has since left the table is skipped.
template <class Made, class Row>
std::vector<Made> Equip(const CreatureRow& creature, const std::vector<Row>& rows, auto make)
{
    std::vector<Made> equipped;
    for (const std::string& id : creature.Abilities)
    {
        // Counts what has been kept, not the position in the creature's list. If the abilities are
        // A, B and C and B has no row, A gets slot 0 and C slot 1; the slot also decides whether
        // the ability is open.
        const int slot = static_cast<int>(equipped.size());
        if (const Row* row = FindRow(rows, &Row::Id, id))
            equipped.push_back(make(*row, slot, CreatureAbilityHelper::IsAvailableForUse(creature.Level, slot)));
    }
    return equipped;
}

} // namespace

Tables Tables::Load(const std::filesystem::path& folder)
{
    Tables tables{.Abilities = ReadJsonFile<std::vector<AbilityDto>>(folder / "abilities.json", JsonMode::Sparse),
                  .Chapters = ReadJsonFile<std::vector<ChapterRow>>(folder / "chapters.json"),
                  .Tutorial = ReadJsonFile<TutorialTable>(folder / "tutorial.json"),
                  .Starters = ReadJsonFile<std::vector<CreatureRow>>(folder / "starters.json"),
                  .Products = ReadJsonFile<std::vector<StoreProductDto>>(folder / "products.json", JsonMode::Sparse),
                  .DailyMissions = ReadJsonFile<std::vector<DailyMissionRow>>(folder / "daily-missions.json"),
                  .Economy = ReadJsonFile<EconomyTable>(folder / "economy.json", JsonMode::Sparse)};
    // Runs before the definitions are built, and a throw here means that no caller gets tables
    // that failed.
    CheckAll(tables, folder);
    // Index and IsAvailableForUse are left out, as they depend on the creature; AbilitySnapshotsOf
    // fills them in.
    for (const AbilityDto& ability : tables.Abilities)
        tables.AbilityDefinitions.push_back({.Id = ability.Id,
                                             .Rarity = ability.Rarity,
                                             .Loops = ability.Loops,
                                             .FrameVisualId = ability.FrameVisualId,
                                             .IconVisualId = ability.IconVisualId,
                                             .DescriptionVisualId = ability.DescriptionVisualId,
                                             .Name = ability.Name,
                                             .NameTranslations = ability.NameTranslations,
                                             .Description = ability.Description,
                                             .DescriptionTranslations = ability.DescriptionTranslations,
                                             .CoolDown = ability.CoolDown,
                                             .Phases = ability.Phases});
    return tables;
}

const MissionRow* Tables::FindMission(int chapter, int level) const
{
    // A level is looked up only within its own chapter, so the same number may occur in several.
    // Null for an unknown chapter or level.
    const ChapterRow* row = FindRow(Chapters, &ChapterRow::Number, chapter);
    return row ? FindRow(row->Missions, &MissionRow::Level, level) : nullptr;
}

const DailyMissionRow& Tables::DailyMissionAt(DateTime time) const
{
    // The rows start with Sunday: Wednesday has index 3 and takes the fourth one.
    return DailyMissions[static_cast<std::size_t>(time.DayOfWeek())];
}

std::vector<CreatureAbilityDto> Tables::AbilitiesOf(const CreatureRow& creature) const
{
    return Equip<CreatureAbilityDto>(
        creature, Abilities,
        [](const AbilityDto& ability, int slot, bool isOpen) -> CreatureAbilityDto { return {ability, slot, isOpen}; });
}

std::vector<RoomPlayerCreatureAbilitySnapshotDto> Tables::AbilitySnapshotsOf(const CreatureRow& creature) const
{
    // The definition is taken by value, so the slot is written to this creature's copy and
    // AbilityDefinitions stays as it was.
    return Equip<RoomPlayerCreatureAbilitySnapshotDto>(
        creature, AbilityDefinitions, [](RoomPlayerCreatureAbilitySnapshotDto ability, int slot, bool isOpen) {
            ability.Index = slot;
            ability.IsAvailableForUse = isOpen;
            return ability;
        });
}

const AccountLevelInfo& Tables::LevelAt(int experience) const
{
    // A negative amount counts as 0, so -50 finds what 0 finds. The result is followed unchecked:
    // Levels must have a row that 0 already reaches.
    return *LastReached(Levels, &AccountLevelInfo::RequiredXp, std::max(experience, 0));
}

const AccountRankInfo& Tables::RankAt(int points) const
{
    return *LastReached(Ranks, &AccountRankInfo::RankPoints, std::max(points, 0));
}

} // namespace Brackenvow::StandIn
