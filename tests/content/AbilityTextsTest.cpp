#include "base/Json.h"
#include "common/Paths.h"
#include "engine/platform/StringTables.h"
#include "shared-data/records/AbilityRecords.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>

// A card tells the player the numbers of its ability in words: "Deal 12-16 fire damage and burn the enemy for 6 a turn,
// 2 turns." Every number that a description states must be one that the table holds, and every number of the table that
// a player meets must be stated, in every language. A number stated once may stand for several that are equal, as "for
// 1 turn" does for a taunt and a guard that end together.

namespace Brackenvow
{
namespace
{

using Testing::ContentDirectory;
using Type = CreatureAbilityEffectorDataType;
using Selector = AbilityTargetSelectorType;

/// What a description states, or a table holds, each number as it would be written: "21-27" for a roll, "6" for an
/// amount, a number of turns or of times, "30% more" or "40% less" for a factor and "60%" for any other share.
using Numbers = std::set<std::string>;

/// The words of a language that stand for a number, and those that tell a factor's direction after its share.
struct Words
{
    std::map<std::string, std::string, std::less<>> Numbers;
    std::map<std::string, std::string, std::less<>> Directions;
};

const std::map<std::string, Words, std::less<>> WordsOf = {
    {"en", {{{"twice", "2"}, {"half", "50%"}}, {{"more", "more"}, {"less", "less"}}}},
    {"es", {{{"dos", "2"}}, {{"más", "more"}, {"menos", "less"}}}},
};

// What a table holds.

/// A roll never reaches its Max.
std::string Roll(int min, int max)
{
    return max <= min + 1 ? std::to_string(min) : fmt::format("{}-{}", min, max - 1);
}

std::string Share(double percent)
{
    return fmt::format("{:g}%", std::round(percent * 10) / 10);
}

/// A resistance or an attack modifier multiplies: 0.6 takes 40% off, 1.3 adds 30%.
std::string Factor(double factor)
{
    return Share(std::abs(factor - 1) * 100) + (factor > 1 ? " more" : " less");
}

bool IsOnCastersSide(Selector selector)
{
    return selector == Selector::Self || selector == Selector::AllAllies || selector == Selector::MultipleAllies ||
           selector == Selector::RandomAlly;
}

/// The amounts of a lasting effect; those of one that it passes on when its bearer is hit count too.
void AddAmounts(const AbilityEffectorDataDto& effect, Numbers& numbers)
{
    if (effect.HealthChange)
        numbers.insert(fmt::format("{:g}", std::abs(*effect.HealthChange)));
    if (effect.Percentage)
        numbers.insert(Factor(*effect.Percentage));
    if (effect.ChanceToAttackDifferentTarget)
        numbers.insert(Share(*effect.ChanceToAttackDifferentTarget));
    if (effect.EffectorData)
        AddAmounts(*effect.EffectorData, numbers);
}

/// An effect's turns run out at the end of each of its bearer's turns. One put on the caster's own side thus spends one
/// of them on the turn in which it came, and a player counts the turns after that one: a guard of 2 lasts through the
/// opponent's next turn. A harm or heal over time is counted by its ticks, one at the end of each of those turns.
int TurnsAsTold(const AbilityEffectorDataDto& effect, bool isOnCastersSide)
{
    return isOnCastersSide && effect.Type != Type::HealthEffector ? effect.DurationInTurns - 1 : effect.DurationInTurns;
}

Numbers Held(const AbilityDto& ability)
{
    Numbers numbers;
    if (ability.Loops > 1)
        numbers.insert(std::to_string(ability.Loops));
    for (const AbilityPhaseDto& phase : ability.Phases)
    {
        if (phase.CreaturesToSelect > 1)
            numbers.insert(std::to_string(phase.CreaturesToSelect));
        for (const AbilityApplicatorDataDto& applicator : phase.Applicators)
        {
            switch (applicator.ApplicatorType)
            {
            case AbilityApplicatorType::CasterHealthBasedDamage:
                // The last range is for any health, up to the whole.
                for (const auto& [health, range] : applicator.DamageTable)
                {
                    numbers.insert(Roll(range.Min, range.Max));
                    if (health < 100)
                        numbers.insert(Share(health));
                }
                break;
            case AbilityApplicatorType::Cure:
            case AbilityApplicatorType::AddActionPoint:
                break;
            default:
                numbers.insert(Roll(applicator.Min, applicator.Max));
            }
        }
        const auto addEffects = [&](const std::vector<EffectorDataPtr>& effects, bool isOnCastersSide) {
            for (const EffectorDataPtr& effect : effects)
            {
                AddAmounts(*effect, numbers);
                numbers.insert(std::to_string(TurnsAsTold(*effect, isOnCastersSide)));
            }
        };
        addEffects(phase.EffectorsToApplyAtCaster, true);
        addEffects(phase.EffectorsToApplyAtTargets, IsOnCastersSide(phase.TargetSelectorType));
    }
    return numbers;
}

// What a text states.

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

/// The text as numbers, words and single signs, without its spaces.
std::vector<std::string> Tokens(std::string_view text)
{
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < text.size();)
    {
        const auto isAlike = [&](char c) {
            return std::isdigit(static_cast<unsigned char>(text[at])) ? std::isdigit(static_cast<unsigned char>(c)) != 0
                                                                      : IsLetter(text[at]) && IsLetter(c);
        };
        std::size_t end = at + 1;
        while (end < text.size() && isAlike(text[end]))
            ++end;
        if (!std::isspace(static_cast<unsigned char>(text[at])))
            tokens.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

Numbers Stated(std::string_view text, const Words& words)
{
    const std::vector<std::string> tokens = Tokens(text);
    const auto is = [&](std::size_t at, std::string_view token) { return at < tokens.size() && tokens[at] == token; };
    const auto isNumber = [&](std::size_t at) {
        return at < tokens.size() && std::isdigit(static_cast<unsigned char>(tokens[at][0]));
    };
    Numbers numbers;
    for (std::size_t at = 0; at < tokens.size(); ++at)
    {
        std::string word = tokens[at];
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (const auto number = words.Numbers.find(word); number != words.Numbers.end())
            numbers.insert(number->second);
        if (!isNumber(at))
            continue;
        if (is(at + 1, "-") && isNumber(at + 2))
        {
            numbers.insert(tokens[at] + "-" + tokens[at + 2]);
            at += 2;
        }
        else if (is(at + 1, "%"))
        {
            const auto direction =
                at + 2 < tokens.size() ? words.Directions.find(tokens[at + 2]) : words.Directions.end();
            numbers.insert(tokens[at] + "%" + (direction == words.Directions.end() ? "" : " " + direction->second));
            ++at;
        }
        else
            numbers.insert(tokens[at]);
    }
    return numbers;
}

class AbilityTexts : public testing::Test
{
protected:
    /// Each language's description that disagrees with the table, as "<id> in <language>: ...".
    std::vector<std::string> Disagreements(const AbilityDto& ability) const
    {
        std::vector<std::string> disagreements;
        const Numbers held = Held(ability);
        for (const Locale& locale : _texts.Locales())
        {
            const std::string* text = ability.DescriptionTranslations.Find(locale.Code);
            const Numbers stated = text ? Stated(*text, WordsOf.at(locale.Code)) : Numbers();
            if (stated != held)
                disagreements.push_back(fmt::format("{} in {}: \"{}\" states {{{}}}, the table holds {{{}}}",
                                                    std::string(ability.Id), locale.Code, text ? *text : "",
                                                    fmt::join(stated, ", "), fmt::join(held, ", ")));
        }
        return disagreements;
    }

    const StringTables _texts{ContentDirectory() / "texts"};
    const std::vector<AbilityDto> _abilities =
        ReadJsonFile<std::vector<AbilityDto>>(ContentDirectory() / "tables/abilities.json", JsonMode::Sparse);
};

TEST_F(AbilityTexts, StateTheNumbersOfTheirAbilityInEveryLanguage)
{
    ASSERT_GE(_texts.Locales().size(), 2u);
    for (const Locale& locale : _texts.Locales())
        ASSERT_TRUE(WordsOf.contains(locale.Code)) << "Which words of " << locale.Code << " are numbers?";
    ASSERT_FALSE(_abilities.empty());
    for (const AbilityDto& ability : _abilities)
    {
        for (const std::string& disagreement : Disagreements(ability))
            ADD_FAILURE() << disagreement;
    }
}

/// Copies of an ability, each with one of the numbers that a player meets changed as a designer might change it.
std::vector<std::pair<std::string, AbilityDto>> Changes(const AbilityDto& ability)
{
    std::vector<std::pair<std::string, AbilityDto>> changes;
    // The nth change of a walk over a copy, until there is no nth.
    for (int wanted = 0;; ++wanted)
    {
        AbilityDto changed = ability;
        int seen = 0;
        std::string what;
        const auto change = [&](std::string name, const std::function<void()>& make) {
            if (seen++ == wanted)
                what = std::move(name), make();
        };
        if (changed.Loops > 1)
            change("Loops", [&] { ++changed.Loops; });
        for (AbilityPhaseDto& phase : changed.Phases)
        {
            if (phase.CreaturesToSelect > 1)
                change("CreaturesToSelect", [&] { ++phase.CreaturesToSelect; });
            const auto changeRoll = [&](CreatureAbilityApplicatorDataMinMaxDto& roll) {
                change("a raised roll", [&] { ++roll.Min, ++roll.Max; });
                // A roll of 8 to 8 gives what one of 8 to 9 does.
                if (roll.Max > roll.Min)
                    change("a wider roll", [&] { ++roll.Max; });
            };
            for (AbilityApplicatorDataDto& applicator : phase.Applicators)
            {
                if (applicator.DamageTable.empty() && applicator.Max > 0)
                    changeRoll(applicator);
                for (auto& [health, roll] : applicator.DamageTable)
                    changeRoll(roll);
            }
            // Effects are shared, so each is changed in a copy of its own.
            std::function<AbilityEffectorDataDto&(EffectorDataPtr&)> changeAmounts =
                [&](EffectorDataPtr& shared) -> auto& {
                auto effect = std::make_shared<AbilityEffectorDataDto>(*shared);
                shared = effect;
                const std::string id = effect->Id;
                if (effect->HealthChange)
                    change(id + "'s HealthChange", [&] { --*effect->HealthChange; });
                if (effect->Percentage)
                    change(id + "'s Percentage", [&] { *effect->Percentage += 0.05f; });
                if (effect->ChanceToAttackDifferentTarget)
                    change(id + "'s ChanceToAttackDifferentTarget",
                           [&] { *effect->ChanceToAttackDifferentTarget += 10; });
                if (effect->EffectorData)
                    changeAmounts(effect->EffectorData);
                return *effect;
            };
            const auto changeEffect = [&](EffectorDataPtr& shared) {
                AbilityEffectorDataDto& effect = changeAmounts(shared);
                change(effect.Id + "'s DurationInTurns", [&] { ++effect.DurationInTurns; });
            };
            std::ranges::for_each(phase.EffectorsToApplyAtCaster, changeEffect);
            std::ranges::for_each(phase.EffectorsToApplyAtTargets, changeEffect);
        }
        if (what.empty())
            return changes;
        changes.emplace_back(std::move(what), std::move(changed));
    }
}

TEST_F(AbilityTexts, AreFoundWrongByAnyChangeOfTheNumbersTheyState)
{
    for (const AbilityDto& ability : _abilities)
    {
        const auto changes = Changes(ability);
        EXPECT_FALSE(changes.empty()) << std::string(ability.Id);
        for (const auto& [what, changed] : changes)
        {
            EXPECT_EQ(Disagreements(changed).size(), _texts.Locales().size())
                << std::string(ability.Id) << " with another " << what;
        }
    }
}

} // namespace
} // namespace Brackenvow
