/*
 * Checks how assets are shared, released and reported, and how pictures are downloaded. The asset
 * tests use a project cache and a battle cache that has it as parent, each behind its own
 * provider, over one catalogue of small files. The picture test runs ImageCache against a local
 * server that holds its callers back, so that the number and order of the downloads can be seen
 * before any of them is answered.
 */
#include "common/LogCapture.h"
#include "game/foundation/assets/AssetCache.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/assets/ImageCache.h"
#include "game/foundation/logging/Logger.h"
#include "support/RawSocket.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Brackenvow
{
namespace
{

using namespace Testing;

class Assets : public testing::Test
{
protected:
    // Static because it runs while the members are still being initialised. The files must exist
    // before the catalogue is made over the folder.
    static AssetCatalogue Fill(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder / "notes");
        std::ofstream(folder / "notes/one.txt") << "1";
        std::ofstream(folder / "notes/two.txt") << "2";
        // Has a picture's name but cannot be decoded, so loading it fails later than for a missing
        // key.
        std::ofstream(folder / "broken.png") << "no picture";
        return AssetCatalogue(folder);
    }

    // Steps the engine until the task is done. Result then hands over the value or throws what the
    // task ended with, which the cancellation test relies on.
    template <class T>
    T Finish(Task<T> task)
    {
        EXPECT_TRUE(Host.RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // The order of the members matters: the catalogue needs the folder, the caches need the logger
    // and the catalogue, the battle's cache needs its parent, and the providers need their caches.
    TestEngine Host;
    LogCapture Logged;
    Logger Lines{true};
    TemporaryDirectory Folder;
    AssetCatalogue Catalogue = Fill(Folder.Path());
    AssetCache ProjectCache{Lines, Catalogue, "Project", nullptr};
    AssetCache BattleCache{Lines, Catalogue, "Battle", &ProjectCache};
    AssetProvider Project{ProjectCache, Catalogue, Lines};
    AssetProvider Battle{BattleCache, Catalogue, Lines};
};

TEST_F(Assets, StayLoadedUntilTheirLastUserReleasesThem)
{
    // A weak pointer, so the test itself does not keep the asset loaded.
    const std::weak_ptr<const std::string> asset = Project.Get<std::string>("notes/one");
    Project.Get<std::string>("notes/one");

    EXPECT_EQ(Battle.Get<std::string>("notes/one"), asset.lock());
    // Gives back the battle's own use. The project's two uses remain, so it takes two more
    // releases before the asset goes.
    Battle.ReleaseAsset("notes/one");
    EXPECT_EQ(Logged.Count("AssetCache[Battle]: <color=#7fe687>Asset found in parent cache: notes/one"), 1);

    Project.ReleaseAsset("notes/one");
    EXPECT_FALSE(asset.expired());
    Project.ReleaseAsset("notes/one");
    EXPECT_TRUE(asset.expired());
}

TEST_F(Assets, OfABattleGoWithItsCacheAndLeaveTheProjectsAlone)
{
    // The missing key must not count as a problem, as the last check shows.
    Finish(Project.PreloadAssets({"notes/one", "no such key"}, false));
    // The spaces around the key are ignored.
    EXPECT_EQ(*Finish(Battle.GetAddressable<std::string>(" notes/two ")), "2");
    EXPECT_EQ(Finish(Battle.GetAllAddressables<std::string>("notes")).size(), 2u);

    BattleCache.Dispose();

    // Notes/two was loaded by key and again with its folder, notes/one with the folder: two
    // assets, but three handles.
    EXPECT_EQ(Logged.Count("Disposed 2 assets (3 addressable handles)"), 1);
    // Only notes/two goes, because the project's cache still holds notes/one.
    EXPECT_EQ(Catalogue.UnloadUnused(), 1u);
    EXPECT_THAT(ProjectCache.GetAllAssets(), testing::ElementsAre(testing::Key("notes/one")));
    EXPECT_THAT(Logged.Problems(), testing::IsEmpty());
}

TEST_F(Assets, ThatCannotBeHadAreLoggedAndNotCached)
{
    EXPECT_EQ(Project.Get<Sprite>("nowhere"), nullptr);
    EXPECT_TRUE(Project.GetAll<Sprite>("notes").empty());
    // The key exists, but it is a text and not a sprite.
    EXPECT_EQ(Finish(Project.GetAddressable<Sprite>("notes/one")), nullptr);
    EXPECT_EQ(Finish(Project.GetAddressable<Sprite>("broken")), nullptr);

    // Its provider is gone before the load hears that it was cancelled.
    auto closing = std::make_unique<AssetProvider>(ProjectCache, Catalogue, Lines);
    auto pending = closing->GetAddressable<std::string>("notes/two");
    closing.reset();
    EXPECT_THROW(Finish(std::move(pending)), OperationCanceled);

    for (const char* line : {"Failed to load resource: nowhere", "No resources found at path: notes",
                             "Failed to load addressable asset: notes/one", "Error loading addressable: broken, ",
                             "Loading cancelled for addressable: notes/two"})
        EXPECT_EQ(Logged.Count(line), 1) << line;
    EXPECT_TRUE(ProjectCache.GetAllAssets().empty());
}

/// Keeps every caller waiting until the test has it answered.
class SlowServer
{
public:
    SlowServer() { _socket.ListenInSilence(); }

    std::string Url(int picture) const { return _socket.Origin() + "/" + std::to_string(picture); }

    // Accepts whoever has called since the last time, files each connection under the picture
    // asked for and returns how many are unanswered. The other methods see new callers only
    // through this one.
    std::size_t Waiting()
    {
        while (_socket.HasCaller())
        {
            const int caller = _socket.Accept();
            // Zeroed, and read one byte short, so the text ends in a null for atoi.
            char request[2048]{};
            std::ignore = read(caller, request, sizeof request - 1);
            // Skips the five characters of "GET /"; in "GET /7 HTTP/1.1" atoi then reads 7 and
            // stops at the space.
            _callers.emplace(std::atoi(request + std::string_view("GET /").size()), caller);
        }
        return _callers.size();
    }

    // Waiting comes first because it collects the new callers.
    bool IsAskedFor(int picture) { return Waiting() > 0 && _callers.contains(picture); }

    void Answer(int picture, int status, const std::string& body)
    {
        // The picture must be waiting, since an empty node has no mapped value. Taking it out also
        // lowers the count of Waiting.
        const int caller = _callers.extract(picture).mapped();
        const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                   " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        // The flag keeps a caller who has hung up from ending the test with SIGPIPE.
        send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(caller);
    }

private:
    RawSocket _socket;
    std::multimap<int, int> _callers;
};

TEST(ImageCache, KeepsToEightDownloadsAndAnswersEveryAskerOnce)
{
    constexpr int pictures = 12;
    TestEngine engine;
    const LogCapture log;
    SlowServer server;
    ImageCache cache;
    std::multimap<int, SpritePtr> answers;
    const auto ask = [&](int picture) {
        cache.LoadImage(server.Url(picture),
                        {{}, [&, picture](SpritePtr sprite) { answers.emplace(picture, sprite); }});
    };
    // Every picture is asked for twice before any is answered: 24 askers, but only 12 downloads.
    for (int round = 0; round < 2; ++round)
        for (int picture = 0; picture < pictures; ++picture)
            ask(picture);

    // One in three works, one is refused, and one is no picture.
    const std::string png = Image(3, 2).EncodePng();
    for (int picture = 0; picture < pictures; ++picture)
    {
        // Eight while the queue can refill, then one less each time: 8 for pictures 0 to 4, 7 for
        // picture 5, and 1 for picture 11.
        const std::size_t expected = std::min(8, pictures - picture);
        ASSERT_TRUE(engine.RunUntil([&] { return server.Waiting() >= expected; }));
        // The wait accepts more than expected, so this is what catches a ninth download.
        ASSERT_EQ(server.Waiting(), expected);
        ASSERT_TRUE(server.IsAskedFor(picture)) << "The queue is served oldest first";
        server.Answer(picture, picture % 3 == 1 ? 500 : 200, picture % 3 == 0 ? png : "sorry");
        ASSERT_TRUE(engine.RunUntil([&] { return answers.count(picture) == 2; }));
    }
    for (const auto& [picture, sprite] : answers)
        EXPECT_EQ(sprite != nullptr, picture % 3 == 0) << picture;
    // Pictures 1, 4, 7 and 10 were refused, and 2, 5, 8 and 11 are no pictures. Each is logged
    // once, although two had asked.
    EXPECT_EQ(log.Count("Failed to load image from URL http://"), 8);

    ask(0);
    EXPECT_EQ(answers.count(0), 3u) << "A finished picture comes at once";
    ask(1);
    EXPECT_TRUE(engine.RunUntil([&] { return server.IsAskedFor(1); })) << "A failed one is tried again";
}

} // namespace
} // namespace Brackenvow
