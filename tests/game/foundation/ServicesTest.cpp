/*
 * Runs services inside a small engine: localization, scene loading, taps on world objects, and
 * popups. A test binds or adds the parts it needs, steps the engine until the work is done, and
 * then looks at texts, progress, preferences or a string that records what happened in which
 * order. Those strings are compared as a whole, so an event too many or in the wrong place fails
 * the test as well.
 */
#include "base/Container.h"
#include "common/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Node.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Popups.h"
#include "game/foundation/assets/AssetCache.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/services/InputService.h"
#include "game/foundation/services/RaycastTarget.h"
#include "game/foundation/services/SceneControllerService.h"
#include "game/foundation/ui/IPopupSounds.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "support/Finger.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

using namespace Testing;

// Returns a reference into the scope of the persistent scene, so the engine must outlive its use.
LocalizationService& StartLocalization(TestEngine& engine, const std::string& storedCode)
{
    // Stored before the scope is built, so that the service finds it when it starts.
    engine.Get<Preferences>().SetString("localization", storedCode);
    Container& scope = engine.GetWorld().PersistentScene().GetScope();
    scope.BindInstance<ICustomLogger>(std::make_shared<Logger>(true));
    // There is no parent, so this cache stands at the top.
    scope.BindNew<AssetCache, IAssetCache>(std::string("Cache"), static_cast<IAssetCache*>(nullptr));
    scope.BindNew<AssetProvider, IInitializable>();
    scope.BindNew<LocalizationService, IInitializable, IDisposable>();
    scope.Build();

    auto& localization = scope.Resolve<LocalizationService>();
    // Loading takes several frames, and no text may be asked for before it is done.
    EXPECT_TRUE(engine.RunUntil([&] { return localization.IsLoaded(); }));
    return localization;
}

TEST(Localization, StartsInTheStoredLanguageAndTextsFollowAChange)
{
    TestEngine engine;
    LocalizationService& localization = StartLocalization(engine, "es");
    // Kept outside the scene's builder, so the same text can be read again after the language
    // changes.
    Handle<UI::Text> title;
    engine.Load([&](Scene& scene) {
        title = UI::Node::Screen(scene, "Screen")
                    .Label("", {})
                    .With<LocalizeStringCustomEvent>(LocalizedString{"ID_MATCHMAKING_NO_CONNECTION"},
                                                     LocalizationStringFormat::CapitalizeAll)
                    .Get<UI::Text>();
    });
    // The format turns the whole text into capitals, in both languages.
    EXPECT_THAT(title->GetText(), testing::StartsWith("SIN CONEXIÓN"));
    // An unknown id comes back as it is.
    EXPECT_EQ(localization.GetText("ID_NOBODY_WROTE_THIS"), "ID_NOBODY_WROTE_THIS");
    // A map is searched for the current language first. With "es" missing, the English text comes
    // with a notice in front; with English missing too, the result is empty.
    EXPECT_EQ(localization.GetText(StringMap{{"en", "Bite"}, {"es", "Mordisco"}}), "Mordisco");
    EXPECT_EQ(localization.GetText(StringMap{{"en", "Bite"}}), "Could not find localization for es in english Bite");
    EXPECT_EQ(localization.GetText(StringMap{{"de", "Biss"}}), "");

    int changes = 0;
    const Subscription counting = localization.OnLocaleChanged.Subscribe([&] { ++changes; });
    // The first locale is English, as the stored code shows at the end.
    localization.SetLocaleByName(localization.GetAvailableLocales().front());
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(title->GetText(), testing::StartsWith("NO INTERNET"));
    EXPECT_EQ(engine.Get<Preferences>().GetString("localization"), "en");
}

TEST(Localization, AStoredLanguageThatHasGoneLeavesEnglish)
{
    TestEngine engine;
    const LogCapture log;
    // No locale has this code, so the service falls back to English and logs it once.
    EXPECT_EQ(StartLocalization(engine, "tlh").GetText("ID_MATCHMAKING_TITLE"), "Matchmaking");
    EXPECT_EQ(log.Count("Locale not found"), 1);
}

TEST(SceneLoading, FillsTheLoadersBarAndReportsThreeFramesLater)
{
    TestEngine engine;
    World& world = engine.GetWorld();
    const UI::Node fill = UI::Node::Screen(world.PersistentScene(), "Loader").Box({});
    const auto& bar = fill.Add<UI::ProgressBar>(fill.Get<UI::Panel>(), UiIds::LoaderProgress);
    // Lives in the persistent scene with the bar, so both survive a load that replaces the other
    // scenes.
    auto& scenes = fill.Add<SceneControllerService>();
    world.RegisterScene("Glade", {[](Scene&) {}});
    // Stands for a scene that fails while it is being built.
    world.RegisterScene("Ruin", {[](Scene&) { throw std::runtime_error("damaged"); }});

    bool isComplete = false;
    scenes.LoadScene("Glade", [&] { isComplete = true; }, LoadSceneMode::Single);
    ASSERT_TRUE(engine.RunUntil([&] { return bar.Progress() == 1; }));
    EXPECT_TRUE(world.FindScene("Glade"));
    // The bar is already full and the scene is there, but the callback waits: not after two
    // further frames, only after the third.
    engine.Step(2);
    EXPECT_FALSE(isComplete);
    engine.Step();
    EXPECT_TRUE(isComplete);

    // A failed load must not call back. It ends the world with exit code 1 instead.
    scenes.LoadScene("Ruin", [] { FAIL(); }, LoadSceneMode::Single);
    ASSERT_TRUE(engine.RunUntil([&] { return world.ExitCode().has_value(); }));
    EXPECT_EQ(world.ExitCode(), 1);
}

TEST(Taps, ReachAnObjectUnlessAScreenLiesOverIt)
{
    TestEngine engine;
    std::string heard;
    Handle<GameObject> cover;
    engine.Load([&](Scene& scene) {
        scene.GetScope().BindNew<InputService, ITickable>();
        // Detached, so the subscription lasts without anyone holding it.
        scene.GetScope()
            .Resolve<InputService>()
            .OnHit.Subscribe([&](GameObject& hit, const auto&) { heard += hit.Name; })
            .Detach();
        scene.CreateObject("Camera").AddComponent<Camera>();
        GameObject& crate = scene.CreateObject("crate");
        crate.GetTransform().SetPosition({0, 0, 10});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<RaycastTarget>().OnHit.Subscribe([&] { heard += "! "; }).Detach();
        // Inactive at first, so the first two taps meet no screen.
        cover = UI::Node::Screen(scene, "Screen").Child("Cover").Box({}).Active(false).Object();
    });

    Finger finger(engine);
    // The crate lies straight ahead of the camera, where this tap goes; the next one is near the
    // corner and misses it.
    finger.Tap({640, 360});
    finger.Tap({10, 10});
    cover->SetActive(true);
    // The cover needs a frame to take effect before the next tap.
    engine.Step();
    finger.Tap({640, 360});

    // The service adds the name, and the crate's own target adds "! ". The first tap gives both
    // and the second nothing. The third gives the name alone: the cover keeps the tap from the
    // target, while the service still reports the hit.
    EXPECT_EQ(heard, "crate! crate");
}

TEST(Popups, AreShownWithTheirSoundsAndThenGivenTheirArguments)
{
    struct Sounds : IPopupSounds
    {
        void PlayShowPopup() override { Heard += "show "; }
        void PlayHidePopup() override { Heard += "hide "; }
        std::string Heard;
    };
    struct Notice : Component
    {
        // Records the argument, with "unseen " before it if the popup is not yet shown. That word
        // would break the comparison at the end, so it fixes the order: show first, then
        // initialize.
        void Initialize(const std::string& text)
        {
            Played->Heard += (GetObject().GetComponent<UI::Popup>()->IsShown() ? "" : "unseen ") + text;
        }
        Injected<Sounds> Played;
    };

    TestEngine engine;
    // The builder makes the root a popup before it adds the component that will ask for it.
    engine.Get<UI::Popups>().Register({"Notice", [](GameObject& root) {
                                           UI::Node(root).AsPopup();
                                           root.AddComponent<Notice>();
                                       }});
    Handle<RaisePopup> opener;
    Container& scope = engine
                           .Load([&](Scene& scene) {
                               scene.GetScope().BindNew<Sounds, IPopupSounds>();
                               opener = scene.CreateObject("Opener").AddComponent<RaisePopup>("Notice");
                           })
                           .GetScope();

    // By name, and as the component that stands for the popup.
    const std::function<Notice&(const std::string&)> raises[] = {
        [&](const std::string& text) -> Notice& { return RaisePopup::RaiseWithArgs<Notice>(scope, "Notice", text); },
        [&](const std::string& text) -> Notice& { return opener->RaiseWithArgs<Notice>(text); },
    };
    for (const auto& raise : raises)
    {
        const Handle<Notice> notice = raise("hello ");
        Finger(engine).Back();
        // The handle turns empty when the popup is destroyed, so the next one is raised after this
        // one has gone.
        ASSERT_TRUE(engine.RunUntil([&] { return !notice; }));
    }

    // A name that is not registered throws, and plays no sound, as the next check shows.
    EXPECT_THAT([&] { RaisePopup::Raise(scope, "Nothing"); },
                testing::ThrowsMessage<std::exception>("Popup not found"));
    // Both ways of raising leave the same trace: the sound, the argument, and the sound of hiding.
    EXPECT_EQ(scope.Resolve<Sounds>().Heard, "show hello hide show hello hide ");
}

} // namespace
} // namespace Brackenvow
