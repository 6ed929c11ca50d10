/*
 * Checks how assets are found, loaded, shared and refused, using files that each test writes into
 * its own temporary folder. Asynchronous work is driven through Await, which plays frames until
 * the task is done and then hands over its result or its error. The last test fetches images from
 * a local HTTP server with the same helper. Catalogues are built after the files they need are
 * written, or are refreshed explicitly.
 */
#include "StageTest.h"
#include "common/Eventually.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/assets/ImageDownload.h"
#include "engine/assets/Model.h"
#include "engine/render/Sprite.h"
#include "net/server/HttpServer.h"

namespace Brackenvow::Testing
{
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetCatalogueTest : public StageTest
{
protected:
    // Plays frames of 1/64 second until the task is done, because loading may need the world to
    // advance. Result passes on the exception of a failed task, which the tests of damaged files
    // and refused downloads rely on.
    template <class T>
    T Await(Task<T> task)
    {
        EXPECT_TRUE(Eventually([&] { return Play(1 / 64.0f), task.IsDone(); }));
        return task.Result();
    }
};

TEST_F(AssetCatalogueTest, FindsFilesByKeyAndLabelAndNeverByPath)
{
    Write("content/models/Brimlet/skin_1.glb", PostModel());
    Write("content/models/Brimlet/notes.txt", "text");
    Write("secret.glb", PostModel());
    // The root is the content folder, so secret.glb lies beside it and must stay out of reach,
    // both by a relative and by an absolute path.
    const AssetCatalogue assets(Folder.Path() / "content");

    // Space and underscore count as the same in a key, and the folder in front may be left out.
    for (const char* key : {"Brimlet/skin 1", "Brimlet/skin_1", "models/Brimlet/skin_1"})
        EXPECT_TRUE(assets.Load<Template>(key)) << key;
    for (const std::string& key :
         {std::string("../secret"), (Folder.Path() / "secret").string(), {"Brimlet"}, {"Brimlet/notes"}, {}})
        EXPECT_FALSE(assets.Load<Template>(key)) << key;
    // Locate counts both files of the folder, while LoadAll keeps to the requested type and passes
    // over the text file.
    EXPECT_EQ(assets.Locate("Brimlet").size(), 2u);
    EXPECT_EQ(assets.LoadAll<Model>("models").size(), 1u);

    // Refresh reports whether anything changed: false for an untouched folder, true once the new
    // icon is there.
    EXPECT_FALSE(Await(assets.Refresh()));
    Write("content/icons/dot.svg", R"(<svg width="6" height="4"><rect width="6" height="4" fill="#00f"/></svg>)");
    EXPECT_TRUE(Await(assets.Refresh()));
    // Column 5 and row 3 are the last pixel of the 6 by 4 image, so the whole area was filled.
    EXPECT_EQ(assets.Require<Sprite>("dot")->Source->GetImage().At(5, 3), (Pixel{0, 0, 255, 255}));
}

TEST_F(AssetCatalogueTest, OverlappingLoadsShareOneAssetUntilTheLastLetsGo)
{
    Write("models/post.glb", PostModel());
    const AssetCatalogue assets = Content();
    auto first = assets.LoadAsync<Template>("post");
    // Started before the first load is awaited, so both requests are under way for the same file.
    AssetHandle second = Await(assets.LoadAnyAsync("post"));
    // The handle that the first load returns lives only until the end of this statement, which
    // leaves second as the sole holder.
    EXPECT_EQ(Await(std::move(first)), second.As<Template>());
    EXPECT_FALSE(second.As<Sprite>());

    // The result is above 0 while second holds the asset and 0 after its release, so read it as
    // what is still loaded, not as what was dropped.
    EXPECT_GT(assets.UnloadUnused(), 0u);
    second.Release();
    EXPECT_EQ(assets.UnloadUnused(), 0u);
}

TEST_F(AssetCatalogueTest, DamagedFileIsNamedWithItsFault)
{
    // Each row is written to File and loaded, and the error has to contain both the file's name
    // and Fault. Most models are the good one with a single piece of its JSON replaced. A misspelt
    // name such as "Brust" has to be refused rather than ignored, and "Emitters[1].Duration" shows
    // that list positions in messages count from 0.
    const struct
    {
        std::string File, Bytes, Fault;
    } cases[] = {
        {"models/cut.glb", PostModel().substr(0, 900), ""},
        {"models/long.glb", PostModel(R"("count": 8)", R"("count": 4000000000)"), "beyond its buffer"},
        {"models/short.glb", PostModel(R"("count": 8)", R"("count": 7)"), "differ in length"},
        {"models/ring.glb", PostModel(R"("children": [1])", R"("children": [0])"), "tree"},
        {"models/joint.glb", PostModel(R"("joints": [0, 1])", R"("joints": [0])"), "joint"},
        {"models/mesh.glb", PostModel(R"("mesh": 0)", R"("mesh": 5)"), "does not hold"},
        {"models/outside.glb", PostModel(R"([{"byteLength")", R"([{"uri": "/etc/passwd", "byteLength")"), ""},
        {"models/smoke.glb", PostModel(R"("skin": 0)", R"("extras": {"Effect": "absent"})"), "absent"},
        {"effects/typo.json", R"({"Emitters": [{"Brust": 1}]})", "Brust"},
        {"effects/still.json", R"({"Emitters": [{}, {"Duration": 0}]})", "Emitters[1].Duration"},
        {"lighting/tint.json", R"({"SunColor": "gold"})", "SunColor"},
        {"animators/lost.json", R"({"Clips": "post", "States": [{"Clip": "Fly"}]})", "Fly"},
        {"icons/half.png", Image(9, 9).EncodePng().substr(0, 50), "damaged"},
        {"icons/empty.svg", "<svg", "damaged"},
    };
    // The animator of lost.json takes its clips from this model. Without it, that case would fail
    // over the model and not over the state's clip "Fly".
    Write("models/post.glb", PostModel());
    for (const auto& [file, bytes, fault] : cases)
    {
        Write(file, bytes);
        // The key is the path up to its dot, as in "models/cut" for "models/cut.glb". Content is
        // called again for each case, after its file is written. Earlier damaged files stay in the
        // folder and must not disturb later loads.
        EXPECT_THAT([&] { Await(Content().LoadAnyAsync(file.substr(0, file.find('.')))); },
                    ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(file), HasSubstr(fault))));
    }
}

TEST_F(AssetCatalogueTest, ImportedCameraSeesWhatTheAuthorSaw)
{
    // At +X, turned a quarter to the left about Y, which in glTF looks at the origin.
    Write("models/set.glb", PostModel(R"("mesh": 0, "skin": 0}],)", R"("camera": 0, "translation": [5, 0, 0],
        "rotation": [0, 0.70710678, 0, 0.70710678]}],
        "cameras": [{"type": "perspective", "perspective": {"yfov": 0.5, "znear": 1}}],)"));
    const GameObject& set = Create().Instantiate(*Content().Require<Template>("set"));
    const Shot shot = set.GetComponentInChildren<VirtualCamera>()->GetShot();
    // The import mirrors X: the author's +5 becomes -5, and the view towards -X becomes one
    // towards +X, so the camera still faces the origin.
    EXPECT_THAT(shot.Position, IsNear(Vector3(-5, 0, 0)));
    EXPECT_THAT(shot.Rotation * Axis::Forward, IsNear(Axis::Right));
    // glTF gives the angle in radians: 0.5 * 180 / pi = 28.65 degrees.
    EXPECT_NEAR(shot.FieldOfView, 28.65, 0.01);
}

TEST_F(AssetCatalogueTest, DownloadsImagesWithinTheirBounds)
{
    const Pixel teal = {10, 150, 160, 128};
    // Captured by reference in the server's handler, so this map has to be declared before the
    // server and thus outlive it. The JPEG's length of 16 is given explicitly because its bytes
    // include zeros, at which a plain C string would end.
    const std::map<std::string, std::string> bodies = {
        {"/png", Image(40, 30, teal).EncodePng()},
        {"/svg", R"(<svg width="60000" height="60000"/>)"},
        {"/jpeg", std::string("\xFF\xD8\xFF\xE0\0\2\xFF\xC0\0\x11\x08\x1F\0\x1F\0\3", 16)},
    };
    const Net::HttpServer server({.OnRequest = [&](const Net::HttpRequest& request) {
        return bodies.contains(request.Url) ? Net::HttpResponse{.Body = bodies.at(request.Url)}
                                            : Net::HttpResponse{.Status = 404};
    }});
    // The last pixel of 40 by 30. Its alpha of 128 shows that transparency survives the download.
    EXPECT_EQ(Await(DownloadImage(server.Origin() + "/png")).At(39, 29), teal);

    // A sound image that does exist, so the refusal of its file address below is due to the kind
    // of address.
    Write("local.png", bodies.at("/png"));
    // The JPEG's 16 bytes hold no picture of 7936 by 7936, so that size is judged from what the
    // header declares. The PNG has 40 * 30 = 1200 pixels, one more than the limit of 1199.
    const std::tuple<std::string, ImageDownloadLimits, std::string> refusals[] = {
        {server.Origin() + "/gone", {}, "404"},
        {server.Origin() + "/svg", {}, "neither PNG nor JPEG"},
        {server.Origin() + "/jpeg", {}, "too large (7936x7936)"},
        {server.Origin() + "/png", {.MaxPixels = 1199}, "too large"},
        {server.Origin() + "/png", {.MaxBytes = 20}, ""},
        {"file://" + (Folder.Path() / "local.png").string(), {}, ""},
    };
    for (const auto& [url, limits, fault] : refusals)
        EXPECT_THAT([&] { Await(DownloadImage(url, limits)); }, ThrowsMessage<std::exception>(HasSubstr(fault))) << url;
}
} // namespace Brackenvow::Testing
