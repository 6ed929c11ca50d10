/*
 * Checks that the names by which tables, data assets and C++ sources refer to content lead to
 * something. The Names fixture installs the game's data bindings from the content folder into a
 * container, and its look-ups ask those bindings, the asset catalogue and the string tables. One
 * test walks the JSON of two folders and lets Resolves pick the look-up by member name, one takes
 * string literals from the sources with regular expressions, and one tries names put together in
 * the test. The last compares keys and arguments between languages.
 */
#include "base/Container.h"
#include "common/Paths.h"
#include "engine/platform/StringTables.h"
#include "engine/render/Lighting.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/data/CreaturePrefabsHolder.h"
#include "game/foundation/data/EnvironmentAndSceneBinding.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/data/PartToBoneData.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/data/SFXData.h"
#include "game/foundation/data/TalvorDataInstaller.h"
#include "shared-data/progression/AccountRankHelper.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

namespace Brackenvow
{
namespace
{

using Testing::ContentDirectory;
namespace Files = std::filesystem;

/// Calls `visit(name, value, owner)` for every member of every object in the document.
void ForEachMember(const JsonValue& json, const auto& visit)
{
    for (const JsonValue& item : json.Items())
        ForEachMember(item, visit);
    for (const auto& [name, value] : json.Members())
    {
        // A member comes before those inside its value, and each is given the object directly
        // around it: for {"a": {"b": 1}} the calls are a with the outer object, then b with the
        // inner one.
        visit(name, value, json);
        ForEachMember(value, visit);
    }
}

/// What the pattern's group captures anywhere in the text.
std::set<std::string> Captures(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// The same for all the code of the game.
std::set<std::string> CapturesInCode(const char* pattern)
{
    const std::regex expression(pattern);
    std::set<std::string> captures;
    for (const auto& entry : Files::recursive_directory_iterator(Testing::SourceDirectory() / "src"))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
        {
            // Each pattern in use here needs a quotation mark, so a line without one can skip the
            // regex search. Matching goes line by line, so a call is found just when its name
            // stands on the same line.
            if (line.find('"') != line.npos)
                captures.merge(Captures(line, expression));
        }
    }
    return captures;
}

/// A name resolves when the game's own look-up finds it and the file behind it loads.
class Names : public testing::Test
{
protected:
    Names() { TalvorDataInstaller(ContentDirectory(), ContentDirectory(), _catalogue).InstallBindings(_scope); }

    template <class T>
    const T& Data()
    {
        return _scope.Resolve<T>();
    }

    bool IsIcon(const std::string& id) { return Data<IconsData>().GetIcon(id) != nullptr; }

    bool IsSound(const std::string& name)
    {
        const auto* entry = Data<SFXData>().GetSFX(name);
        return entry && entry->Clip.Get();
    }

    bool IsEffect(const std::string& name)
    {
        const auto* entry = Data<VFXData>().GetVFX(name);
        return entry && entry->Prefab.Get();
    }

    bool IsText(const std::string& key) const
    {
        return std::ranges::all_of(_texts.Locales(), [&](const Locale& locale) { return locale.Texts.contains(key); });
    }

    bool IsArena(const std::string& scene)
    {
        using Binding = EnvironmentAndSceneBinding::Binding;
        const Binding* binding = FindEntry(Data<EnvironmentAndSceneBinding>().Bindings, &Binding::SceneName, scene);
        // The scene's name is also the key of its lighting, environment and stage, so "x" needs
        // "environments/x" and "stages/x" in the catalogue besides its binding and icon.
        return binding && IsIcon(binding->SceneIconId) && _catalogue.Load<Lighting>(scene) &&
               !_catalogue.Locate<Template>("environments/" + scene).empty() &&
               !_catalogue.Locate<std::string>("stages/" + scene).empty();
    }

    /// That each bone is on the type's rig is tested where the models are baked.
    bool IsPart(const std::string& type, std::string part) const
    {
        std::ranges::transform(part, part.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
        const std::string key = type + "/" + part;
        return !_catalogue.Locate<Template>(key).empty() && (part.starts_with("skin") || _bones->GetBone(key));
    }

    /// A member's name tells what its value refers to, so a new table is covered as soon as it exists.
    bool Resolves(const std::string& member, const JsonValue& value, const JsonValue& owner)
    {
        // The first match decides, so the order counts: "Icon" is looked up by number only beside
        // a "DurationInTurns", and otherwise falls through to the last line, where just a text
        // that starts with "ID_" must be a key and any other value passes.
        const std::string& text = value.Text();
        if (member == "Parts")
            return std::ranges::all_of(value.Members(), [&](const JsonMember& part) {
                return IsPart(owner["Type"].Text(), part.Value.Text());
            });
        if (member == "Abilities")
            return std::ranges::all_of(value.Items(), [&](const JsonValue& id) { return IsAbility(id.Text()); });
        if (member == "PvpEnvironmentScenes")
            return std::ranges::all_of(value.Items(), [&](const JsonValue& scene) { return IsArena(scene.Text()); });
        if (member.ends_with("Translations"))
            return std::ranges::none_of(_texts.Locales(),
                                        [&](const Locale& locale) { return value[locale.Code].Text().empty(); });
        if (member == "IconVisualId")
            return Data<CardVisualHolder>().GetIcon(FromJsonValue<int>(value)) != nullptr;
        if (member == "Icon" && owner.Find("DurationInTurns"))
            return Data<EffectorsIconsData>().GetIcon(FromJsonValue<int>(value)) != nullptr;
        if (member == "SceneName" || member == "ChapterLevelEnvironment")
            return IsArena(text);
        if (member.ends_with("IconId"))
            return IsIcon(text);
        if (member.ends_with("VfxName"))
            return IsEffect(text);
        if (member.ends_with("AudioName"))
            return IsSound(text);
        return !text.starts_with("ID_") || IsText(text);
    }

    bool IsAbility(const std::string& id) const
    {
        return std::ranges::any_of(_abilities.Items(), [&](const JsonValue& row) { return row["Id"].Text() == id; });
    }

    // Members are built in this order: _bones is loaded through _catalogue, so the catalogue must
    // stay above it. The constructor's body runs after all of them, and on destruction _scope goes
    // before the catalogue.
    AssetCatalogue _catalogue{ContentDirectory()};
    Container _scope;
    const StringTables _texts{ContentDirectory() / "texts"};
    const std::shared_ptr<const PartToBoneData> _bones = _catalogue.Require<PartToBoneData>("PartBoneData");
    const JsonValue _abilities = ParseJsonFile(ContentDirectory() / "tables/abilities.json");
};

TEST_F(Names, InTheTablesAndDataAssetsAllResolve)
{
    for (const char* folder : {"tables", "data"})
    {
        for (const Files::path& file : Files::directory_iterator(ContentDirectory() / folder))
            ForEachMember(ParseJsonFile(file), [&](const auto& member, const auto& value, const auto& owner) {
                EXPECT_TRUE(Resolves(member, value, owner)) << file.filename() << ": " << member << " " << value.Dump();
            });
    }
}

TEST_F(Names, WrittenInTheCodeAllResolve)
{
    // The last character must be a letter or digit, which leaves out prefixes such as "ID_RARITY_"
    // that end in an underscore and are no keys by themselves.
    const auto keys = CapturesInCode(R"re("(ID_\w*[A-Za-z0-9])")re");
    // A known key must be among them, or a wrong folder or pattern would leave the loop empty and
    // the test passing.
    ASSERT_THAT(keys, testing::Contains("ID_RARITY_COMMON"));
    for (const std::string& key : keys)
        EXPECT_TRUE(IsText(key)) << key;

    for (const std::string& name : CapturesInCode(R"re("(ui_\w+)")re"))
        EXPECT_TRUE(IsIcon(name) || IsSound(name)) << name;
    // The literal must be the whole argument, closed by a comma or bracket: GetIcon("a") gives a,
    // while GetIcon("a_" + name) gives nothing. For AddIcon it must come after another argument.
    for (const std::string& id : CapturesInCode(R"re((?:GetIcon\(|AddIcon\(.*, )"(\w+)"[,)])re"))
        EXPECT_TRUE(IsIcon(id)) << id;
    for (const std::string& name : CapturesInCode(R"re(Play(?:OneShot|Music)\("(\w+)"[,)])re"))
        EXPECT_TRUE(IsSound(name)) << name;
}

TEST_F(Names, ThatTheCodeWorksOutAllResolve)
{
    for (const char* id : {"hard_currency", "soft_currency"})
        EXPECT_TRUE(IsIcon(id)) << id;
    for (const auto& rank : AccountRankHelper::GetInitData())
        EXPECT_TRUE(IsIcon("icon_" + std::string(rank.RankName))) << rank.RankPoints;
    for (const char* name : {"main_menu_music", "battle_music_1", "battle_music_2", "battle_music_3", "battle_music_4",
                             "game_win", "game_lost", "start_match_ingame", "coins", "heal_1"})
        EXPECT_TRUE(IsSound(name)) << name;
    for (const VFXType type : {VFXType::MenuHealEffect, VFXType::GroundClick})
        EXPECT_TRUE(Data<VFXData>().GetVFX(type) && Data<VFXData>().GetVFX(type)->Prefab.Get());

    const auto& cards = Data<CardVisualHolder>();
    // Position in the list is the rarity: common is 1, rare 2 and legendary 3. The increment
    // stands in the first operand, where a failing look-up can't cut it short.
    for (int rarity = 1; const std::string name : {"common", "rare", "legendary"})
    {
        const std::string frame = "creature_card_frame_" + name;
        EXPECT_TRUE(cards.GetRarity(rarity++) && IsIcon(frame) && IsIcon(frame + "_bg")) << name;
    }
    for (int type = 1; const std::string name : {"brimlet", "tidefang", "marrowick", "glimmerkin"})
    {
        EXPECT_TRUE(cards.GetFrame(type) && cards.GetInnerFrame(type) && cards.GetDescription(type)) << name;
        // A creature's card finds its portrait by position in the list, and its model by type.
        const CreatureModel& model = Data<PlayerWorldItemsHolder>().CreaturePrefabs.CreaturePrefabs.at(type);
        // The model was fetched with the old value; type moves on here, so nothing below in this
        // round may use it for this creature.
        EXPECT_EQ(model.ModelID, CreatureType(type++));
        EXPECT_EQ(model.Icon.Get(), Data<IconsData>().GetIcon("creature_" + name + "_icon"));
    }
}

TEST_F(Names, OfTextsAndTheirArgumentsAreTheSameInEveryLanguage)
{
    // Captures the digits after an opening brace, so {0} and {0:x} both count as 0. As sets are
    // compared, a language may reorder or repeat its arguments: "{1} of {0}" agrees with "{0} of
    // {1}".
    const std::regex argument(R"(\{(\d+))");
    const Locale& first = _texts.Locales().front();
    ASSERT_GE(_texts.Locales().size(), 2u);
    for (const Locale& locale : _texts.Locales())
    {
        for (const auto& [key, text] : locale.Texts)
        {
            // Looking in all languages also catches a key that the first one lacks; the condition
            // below then keeps at() from throwing for it.
            EXPECT_TRUE(IsText(key)) << key;
            if (first.Texts.contains(key))
                EXPECT_EQ(Captures(text, argument), Captures(first.Texts.at(key), argument)) << key;
        }
    }
}

} // namespace
} // namespace Brackenvow
