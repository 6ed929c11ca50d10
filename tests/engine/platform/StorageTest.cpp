/*
 * Checks what the game keeps on disk: preferences, the device id and the string tables. Each test
 * works in its own temporary folder and builds a fresh object on the same files to stand for the
 * next run. Damaged preferences and ids are moved aside and replaced, whereas a damaged string
 * table makes loading fail. The captured log shows what is reported and what must not appear in
 * it.
 */
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "engine/assets/ContentFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StringTables.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace Brackenvow
{
namespace
{

using namespace testing;
namespace fs = std::filesystem;

class Storage : public Test
{
protected:
    void Write(const fs::path& name, std::string_view contents)
    {
        fs::create_directories((Folder / name).parent_path());
        std::ofstream(Folder / name) << contents;
    }

    Testing::LogCapture Logged;
    Testing::TemporaryDirectory Temporary;
    // Initialised from Temporary, so it has to be declared after it.
    const fs::path Folder = Temporary.Path();
};

TEST_F(Storage, PreferencesKeepTheirKindsAcrossRuns)
{
    Preferences first(Folder / "p.json");
    first.SetInt("graphic", 2);
    // A whole number stored as a float must be readable as a float again, even though JSON has
    // just one kind of number.
    first.SetFloat("whole", 1);
    first.SetFloat("music", 0.1f);
    // JSON cannot express NaN, so this key is expected to be missing after the reload while the
    // others survive.
    first.SetFloat("broken", NAN);
    first.SetString("name", "Ünï \"q\"");
    first.SetString("gone", "x");
    first.DeleteKey("gone");
    ASSERT_TRUE(first.Save());

    const Preferences second(Folder / "p.json");
    EXPECT_EQ(second.GetInt("graphic"), 2);
    EXPECT_EQ(second.GetFloat("whole"), 1);
    EXPECT_EQ(second.GetFloat("music"), 0.1f);
    EXPECT_EQ(second.GetString("name"), "Ünï \"q\"");
    // The key exists but holds a string, so the caller's default is returned.
    EXPECT_EQ(second.GetInt("name", 7), 7);
    EXPECT_FALSE(second.HasKey("gone") || second.HasKey("broken"));
    // Only the preferences file itself is left in the folder, so saving leaves no temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), {}), 1);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndAFailedSaveIsReported)
{
    // Each damaged file gets the next free name, so an earlier one is never overwritten. The
    // second row is valid JSON with a good "a", but the unusable "b" condemns the whole file.
    const std::pair<const char*, const char*> cases[] = {{R"({"a": 5, "b)", "p.json.damaged"},
                                                         {R"({"a": 5, "b": []})", "p.json.2.damaged"},
                                                         {"[5]", "p.json.3.damaged"}};
    for (const auto& [contents, refuge] : cases)
    {
        Write("p.json", contents);
        Preferences preferences(Folder / "p.json");
        // The default 1 and not the stored 5, since nothing is taken over from a damaged file.
        EXPECT_EQ(preferences.GetInt("a", 1), 1);
        preferences.SetInt("a", 2);
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(ReadContentFile(Folder / refuge), contents);
    }

    Preferences homeless(Folder / "absent/p.json");
    homeless.SetInt("a", 2);
    // The folder does not exist. Save answers with false and one log line instead of an exception.
    EXPECT_FALSE(homeless.Save());
    EXPECT_EQ(Logged.Count("absent/p.json"), 1);
}

TEST_F(Storage, TheDeviceIdIsRandomLastingAndPrivate)
{
    // Each Application is a temporary that is gone by the end of its statement, so the next one
    // has to get the id from the file.
    const std::string id = Application(Folder / "one", {}).DeviceId();
    EXPECT_EQ(Application(Folder / "one", {}).DeviceId(), id);
    EXPECT_NE(Application(Folder / "two", {}).DeviceId(), id);
    // Readable and writable by the owner alone.
    EXPECT_EQ(fs::status(Folder / "one/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // An id cut to 20 characters is not repaired: a new one of 32 takes its place, and the old
    // text is kept in a separate file.
    Write("one/device-id", id.substr(0, 20));
    EXPECT_THAT(Application(Folder / "one", {}).DeviceId(), AllOf(SizeIs(32), Ne(id)));
    EXPECT_TRUE(fs::exists(Folder / "one/device-id.damaged"));
    // Not even the damaged id may be quoted in the log.
    EXPECT_EQ(Logged.Count(id.substr(0, 20)), 0);
}

TEST_F(Storage, StringTablesMergeFilesAndFallBack)
{
    Write("en/a.json", R"({"@name": "English", "ID_PLAY": "Play"})");
    Write("en/b.json", R"({"ID_SHOP": "Shop"})");
    Write("de/a.json", R"({"@name": "Deutsch", "ID_PLAY": "Spielen"})");
    StringTables tables(Folder);
    int changes = 0;
    const Subscription counting = tables.OnLocaleChanged.Subscribe([&] { ++changes; });
    // English comes first although the folder "de" sorts before "en".
    EXPECT_THAT(tables.Locales(), ElementsAre(Field(&Locale::Name, "English"), Field(&Locale::Name, "Deutsch")));

    // Choosing the current language again succeeds without a second notification, and the unknown
    // "fr" is refused without changing anything, hence one change in all.
    EXPECT_TRUE(tables.Select("de") && tables.Select("de") && !tables.Select("fr"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tables.Get("ID_PLAY"), "Spielen");
    // The German table lacks this id, so the English text is used; an id that no table has comes
    // back as itself.
    EXPECT_EQ(tables.Get("ID_SHOP"), "Shop");
    EXPECT_EQ(tables.Get("ID_NONE"), "ID_NONE");

    Write("de/broken.json", R"({"ID_PLAY": 5})");
    // The braces matter: with round brackets this statement would declare a variable named Folder
    // instead of loading the tables.
    EXPECT_THAT([&] { StringTables{Folder}; }, ThrowsMessage<std::runtime_error>(HasSubstr("de/broken.json")));
}

} // namespace
} // namespace Brackenvow
