// The node's judgement, without a network.

#include "stand-in/node/Battle.h"
#include "base/SteppedClock.h"
#include "common/Paths.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Refusal.h"
#include "stand-in/node/ComputerPlayer.h"
#include "stand-in/node/Settlement.h"
#include "stand-in/node/Targeting.h"

#include <gtest/gtest.h>

#include <set>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;
using Ids = std::vector<std::string>;

const Tables& Content()
{
    static const Tables tables = Tables::Load(SourceDirectory() / "content/tables");
    return tables;
}

/// Creatures a, b and c against x, y and z, whose health is given. It is the first side's turn.
struct Field : Battle
{
    Field(const Ids& abilities, std::array<float, 6> health) : Battle({}, 1)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            Party party = NewParty(side == 0 ? "us" : "them", "", {});
            for (std::size_t i = side * 3; i < side * 3 + 3; ++i)
                party.Add(Content(), {.Id = {"abcxyz"[i]}, .Level = 9, .HealthMax = 100, .Abilities = abilities},
                          health[i]);
            Join(party);
        }
        Begin("us", {});
    }

    IGamePlayCreature& operator[](const char* id) { return *FindCreature(Rules(), id); }
};

TEST(Rooms, ShareWhatTheTablesDefineAndHoldWhatIsTheirOwn)
{
    const Ids abilities = {"hot_claws", "cinder_cloak", "chomp", "bonk"};
    const Field first(abilities, {100, 100, 100, 100, 100, 100});
    const Field second(abilities, {1, 2, 3, 4, 5, 6});

    const auto equipped = Content().AbilitiesOf({.Level = 9, .Abilities = abilities});
    // Of every ability, the texts and phases: one body for all the creatures of both rooms.
    std::set<const void*> bodies;
    for (const Field* room : {&first, &second})
    {
        for (const RoomPlayerSnapshotDto& player : room->Rules().Snapshot()->Players)
        {
            for (const RoomPlayerCreatureSnapshotDto& creature : player.Creatures)
            {
                ASSERT_EQ(creature.Abilities.size(), abilities.size());
                for (std::size_t slot = 0; slot < abilities.size(); ++slot)
                {
                    const RoomPlayerCreatureAbilitySnapshotDto& ability = creature.Abilities[slot];
                    const std::vector<AbilityPhaseDto>& phases = ability.Phases;
                    const StringMap& names = ability.NameTranslations;
                    const StringMap& descriptions = ability.DescriptionTranslations;
                    const NullableString& description = ability.Description;
                    bodies.insert({&phases, &names, &descriptions});

                    // As the backend shows the creature's abilities.
                    const CreatureAbilityDto& shown = equipped.at(slot);
                    EXPECT_EQ(ability.Id, shown.Id);
                    EXPECT_EQ(ability.CoolDown, shown.CoolDown);
                    EXPECT_EQ(ability.Index, shown.Index);
                    EXPECT_EQ(ability.IsAvailableForUse, shown.IsAvailableForUse);
                    EXPECT_EQ(phases.size(), shown.Phases.size());
                    EXPECT_EQ(names, shown.NameTranslations);
                    EXPECT_EQ(description, shown.Description);
                }
            }
        }
    }
    EXPECT_EQ(bodies.size(), 3 * abilities.size()) << "rooms hold copies of what the tables define";
    EXPECT_FLOAT_EQ(second.Rules().Players()[1]->Creatures()[2]->HealthCurrent().Value(), 6);
}

TEST(Targets, AreThoseThatAClientsSelectorsCanSend)
{
    using enum AbilityTargetSelectorType;
    using Kind = CreatureAbilityEffectorDataType;
    const std::optional<Kind> sound;
    const std::optional<Kind> taunted = Kind::TauntedEffector;
    const std::optional<Kind> confused = Kind::ConfusionEffector;
    constexpr char Refused[] = "refused";

    // a casts; z has fallen; y is the taunter.
    const struct
    {
        AbilityTargetSelectorType Selector;
        int Count;
        std::optional<Kind> Affliction;
        std::string Sent, Applied;
    } cases[] = {
        {Self, 0, sound, "a", "a"},
        {Self, 0, sound, "b", Refused},
        {AllEnemies, 0, sound, "yx", "xy"},
        {AllEnemies, 0, sound, "xyz", "xy"},
        {AllEnemies, 0, sound, "x", Refused},
        {AllEnemies, 0, sound, "xya", Refused},
        {All, 0, sound, "cbaxy", "abcxy"},
        {All, 0, sound, "xy", Refused},
        {MultipleEnemies, 1, sound, "x", "x"},
        {MultipleEnemies, 1, sound, "z", Refused},
        {MultipleEnemies, 1, sound, "?", Refused},
        {MultipleEnemies, 1, sound, "", Refused},
        {MultipleEnemies, 1, sound, "xy", Refused},
        {MultipleEnemies, 2, sound, "xx", Refused},
        {MultipleEnemies, 3, sound, "xy", "xy"},
        {MultipleEnemies, 1, taunted, "x", Refused},
        {MultipleEnemies, 1, taunted, "y", "y"},
        {MultipleEnemies, 2, confused, "y", "y"},
        {MultipleEnemies, 2, confused, "", Refused},
        {MultipleEnemies, 1, confused, "xy", Refused},
        {MultipleAllies, 1, taunted, "b", "b"},
        {MultipleAllies, 1, sound, "bc", Refused},
        {MultipleAllies, 1, confused, "cb", "bc"},
        {RandomEnemy, 3, sound, "yyy", "y"},
        {RandomEnemy, 3, sound, "yx", "xy"},
        {RandomEnemy, 1, taunted, "x", "x"},
        {RandomEnemy, 1, sound, "xy", Refused},
        {RandomAlly, 1, sound, "x", Refused},
        {RandomAll, 1, sound, "", Refused},
    };
    for (const auto& [selector, count, affliction, sent, applied] : cases)
    {
        Field field({"chomp"}, {100, 100, 100, 100, 100, 0});
        if (affliction)
            field["a"].AddEffector(&field["y"], std::make_shared<AbilityEffectorDataDto>(AbilityEffectorDataDto{
                                                    .Type = *affliction, .ChanceToAttackDifferentTarget = 0.5f}));
        Ids ids;
        for (const char id : sent)
            ids.push_back({id});

        std::string outcome;
        try
        {
            for (const std::string& id : IdsOf(Targeting(field.Rules(), {selector, count}, field["a"]).Check(ids)))
                outcome += id;
        }
        catch (const Refusal&)
        {
            outcome = Refused;
        }
        EXPECT_EQ(outcome, applied) << "selector " << static_cast<int>(selector) << " sent " << sent;
    }
}

TEST(Computer, FinishesOffTheWeakAndHealsOnlyTheHurt)
{
    SubtractiveRandom random(1);
    const auto choose = [&](const Ids& abilities, std::array<float, 6> health, BotDifficulty difficulty) {
        const auto cast = ChooseCast(Field(abilities, health).Rules(), difficulty, random);
        return cast ? cast->AbilityId + " at " + cast->PhaseTargets->at(0).at(0).at(0) : "nothing";
    };
    EXPECT_EQ(choose({"morning_dew", "chomp"}, {100, 100, 100, 100, 10, 100}, BotDifficulty::Extreme), "chomp at y");
    EXPECT_EQ(choose({"morning_dew", "chomp"}, {100, 100, 5, 100, 100, 100}, BotDifficulty::Extreme),
              "morning_dew at c");
    EXPECT_EQ(choose({"morning_dew"}, {100, 100, 100, 50, 50, 50}, BotDifficulty::Easy), "nothing");
}

/// The confusion's chance is a percentage: half of a confused computer's aimed blows go astray at 50.
TEST(Computer, StraysAsOftenAsItsConfusionSays)
{
    for (const auto& [chance, fewest, most] : {std::tuple{0.0f, 0, 0}, {50.0f, 70, 130}, {100.0f, 200, 200}})
    {
        int strays = 0;
        for (int seed = 0; seed < 200; ++seed)
        {
            Field field({"chomp"}, {100, 100, 100, 100, 10, 100});
            for (const char* caster : {"a", "b", "c"})
                field[caster].AddEffector(nullptr, std::make_shared<AbilityEffectorDataDto>(AbilityEffectorDataDto{
                                                       .Type = CreatureAbilityEffectorDataType::ConfusionEffector,
                                                       .ChanceToAttackDifferentTarget = chance}));
            SubtractiveRandom random(seed);
            const auto cast = ChooseCast(field.Rules(), BotDifficulty::Extreme, random);
            ASSERT_EQ(cast->AbilityId, "chomp");
            strays += cast->PhaseTargets->at(0).at(0) != Ids{"y"};
        }
        EXPECT_GE(strays, fewest) << "at " << chance;
        EXPECT_LE(strays, most) << "at " << chance;
    }
}

TEST(Ranks, PayTheirPrizeOnlyTheFirstTime)
{
    const TemporaryDirectory folder;
    SteppedClock clock;
    Realm realm(Content(), folder.Path(), Purse(nullptr), clock);
    const auto open = [] { return Account::Open(Content(), "Ann", {}); };
    const RoomPlayerStateDto side{.UserId = realm.Accounts.SignIn({"phone"}, {}, open).Owner.Id};

    using enum Outcome;
    std::vector<std::uint32_t> coins;
    for (const Outcome outcome : {Won, Won, Won, Won, Lost, Won})
        coins.push_back(Settle(realm, {GameRoomType::PvpRank}, outcome, side, side).CoinReward.value());
    EXPECT_EQ(coins, (std::vector<std::uint32_t>{9, 9, 9, 9 + 4, 0, 9}));
    const AccountStatisticDto statistic = realm.Accounts.Load(side.UserId).Statistic;
    EXPECT_EQ(std::pair(statistic.RankPoints, statistic.Rank), std::pair(100, 1));
}

/// A battle keeps its wounds, down to the least share of health, and its heals; but the tutorial's is only practice and
/// keeps neither.
TEST(Settlement, KeepsWoundsAndHealsOutsideTheTutorialOnly)
{
    const TemporaryDirectory folder;
    SteppedClock clock;
    Realm realm(Content(), folder.Path(), Purse(nullptr), clock);
    const auto open = [] { return Account::Open(Content(), "Ann", {}); };
    const std::string id = realm.Accounts.SignIn({"phone"}, {}, open).Owner.Id;

    const auto whole = [](float most) { return most; };
    const auto half = [](float most) { return most / 2; };
    const auto least = [](float most) { return std::ceil(most * Content().Economy.LeastHealthShare); };
    struct Case
    {
        const char* name;
        GameRoomType type;
        float battleChange; ///< the creature's health at the end of the battle less that at its start, at most
        float (*expected)(float most);
    };
    // Each creature has half its health before the battle.
    const Case cases[] = {
        {"an ordinary battle's heal", GameRoomType::Pve, 1000, whole},
        {"an ordinary battle's wound", GameRoomType::Pve, -1000, least},
        {"the tutorial battle's heal", GameRoomType::Tutorial, 1000, half},
        {"the tutorial battle's wound", GameRoomType::Tutorial, -1000, half},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const bool isTutorial = test.type == GameRoomType::Tutorial;
        std::string creatureId;
        float most = 0;
        realm.Accounts.Update(id, [&](Account& account) {
            OwnedCreature& owned = *std::ranges::find(account.Creatures, isTutorial, &OwnedCreature::IsTutorial);
            owned.Health = owned.HealthMax / 2;
            creatureId = owned.Id;
            most = owned.HealthMax;
        });
        const auto side = [&](float health) {
            return RoomPlayerStateDto{.UserId = id, .Creatures = {{.Id = creatureId, .HealthCurrent = health}}};
        };
        Settle(realm, {test.type}, Outcome::Won, side(most / 2),
               side(std::clamp(most / 2 + test.battleChange, 1.0f, most)));
        EXPECT_FLOAT_EQ(realm.Accounts.Load(id).Creature(creatureId).Health, test.expected(most));
    }
}

} // namespace

} // namespace Brackenvow::StandIn
