/*
 * Checks the loader overlay and the way between menu pages, both with a bare engine instead of a
 * whole game. The navigation fixture builds three pages, each tied to a camera location, and a
 * MenuFlow that opens them. Opening a page starts a camera glide, and the page may appear only
 * when that has ended. The tests interrupt the glide at different moments and check which page is
 * shown, which camera leads and how often the shop has arrived.
 */
#include "base/Container.h"
#include "engine/ui/Node.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/navigation/MenuFlow.h"
#include "game/menus/navigation/TransitionScreen.h"
#include "game/menus/overlays/BusyOverlay.h"
#include "game/menus/overlays/LoaderView.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Brackenvow::Testing
{
namespace
{

using namespace UiIds;

TEST(BusyOverlay, ShowsWhileMoreShowsThanHidesHaveCome)
{
    // Shows and hides are summed, and the sum may drop below zero: "-+" ends at 0 and stays
    // hidden, while "-++" ends at 1 and shows.
    const std::pair<std::string, bool> cases[] = {
        {"+", true}, {"++-", true}, {"++--", false}, {"-+", false}, {"-++", true}};
    for (const auto& [signals, isShown] : cases)
    {
        // Each case gets its own engine, so that no count is carried over from the one before.
        TestEngine engine;
        Handle<UI::ViewContainer> container;
        engine.Load([&](Scene& scene) {
            container = UI::Node::Screen(scene, "Loader")
                            .With<LoaderView>()
                            .Add<UI::ViewContainer>(UI::ContainerOptions{.StaysActive = true});
        });
        for (const char signal : signals)
        {
            engine.Get<UI::Signals>().Send(signal == '+' ? Signals::ShowLoader : Signals::HideLoader);
            engine.Step();
        }
        EXPECT_EQ(container->IsShown(), isShown) << signals;
    }
}

// Sits on the shop page's object and counts its arrivals, which tells a page that arrived twice
// from one that arrived once.
struct Arrivals final : Component, ITransitionScreenCallbackReceiver
{
    void OnScreenShow() override { ++Count; }
    int Count = 0;
};

/// The main menu, a shop that is a second's glide away, and a login screen whose location has no time.
class Navigation : public testing::Test
{
protected:
    Navigation()
    {
        Engine.Load([this](Scene& scene) {
            scene.GetScope().BindInstance(std::make_shared<CameraTransitionData>(
                CameraTransitionData{{{CameraLocation::MainMenu, 1}, {CameraLocation::Shop, 1}}}));
            std::vector<CameraTransitionUI::CameraLocationData> locations;
            // The order matters: locations[1] below has to be the shop's camera.
            for (const auto location : {CameraLocation::MainMenu, CameraLocation::Shop, CameraLocation::Login})
                locations.push_back({location, scene.CreateObject("Spot").AddComponent<VirtualCamera>()});
            ShopCamera = locations[1].Camera;

            const UI::Node canvas = UI::Node::Screen(scene, "Menu");
            auto& cameras = canvas.Add<CameraTransitionUI>(locations);
            // Used for the flow and for every page, so the menu starts on the main menu and Back
            // from the shop leads there.
            const auto home = [] { return Views::MainMenu; };
            Flow = canvas.Add<MenuFlow>(home);
            const auto addPage = [&](const UI::Identifier& id, CameraLocation location) -> UI::View& {
                auto& view = canvas.Child(id.Name).With<TransitionScreen>(location, cameras).Add<UI::View>(id);
                Flow->AddPage(view, home);
                return view;
            };
            Home = addPage(Views::MainMenu, CameraLocation::MainMenu);
            Login = addPage(Views::Login, CameraLocation::Login);
            Shop = addPage(Views::Shop, CameraLocation::Shop);
            ShopArrivals = Shop->GetObject().AddComponent<Arrivals>();
        });
    }

    TestEngine Engine;
    Handle<MenuFlow> Flow;
    Handle<UI::View> Home, Login, Shop;
    Handle<VirtualCamera> ShopCamera;
    Handle<Arrivals> ShopArrivals;
};

TEST_F(Navigation, APageAppearsOnceTheCameraHasArrived)
{
    EXPECT_TRUE(Home->IsShown());

    Flow->Open(Views::Shop);
    // At 0.9 of a one-second glide the shop's camera already leads, but the old page is gone and
    // the new one isn't there yet. The next 0.2 carry the time past 1.
    Engine.Run(0.9);
    EXPECT_EQ(ShopCamera->Priority, 1);
    EXPECT_FALSE(Home->IsShown() || Shop->IsShown());

    Engine.Run(0.2);
    EXPECT_TRUE(Shop->IsShown());
    EXPECT_EQ(ShopArrivals->Count, 1);

    Flow->Open(Views::Login);
    // Login has no glide to wait for, so two frames are enough.
    Engine.Step(2);
    EXPECT_TRUE(Login->IsShown());
    EXPECT_EQ(ShopCamera->Priority, 0);
}

TEST_F(Navigation, TheBackButtonTurnsAGlideRound)
{
    Flow->Open(Views::Shop);
    Engine.Run(0.4);
    int hidden = 0;
    // Subscribed in mid-glide: the shop must report being hidden once, although it never appeared
    // and never counted an arrival.
    const Subscription counting = Shop->OnHidden.Subscribe([&] { ++hidden; });
    Engine.Get<UI::Signals>().PressBack();
    Engine.Run(1.2);
    EXPECT_TRUE(Home->IsShown());
    EXPECT_FALSE(Shop->IsShown());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(ShopArrivals->Count, 0);

    // A full glide after the interrupted one must bring the count to exactly 1, with nothing left
    // over from the first attempt.
    Flow->Open(Views::Shop);
    Engine.Run(1.2);
    EXPECT_EQ(ShopArrivals->Count, 1);
}

TEST_F(Navigation, APageThatWasLeftInMidGlideNeverAppears)
{
    // The shop would have arrived at 1 second. Login is opened at 0.4, and Run(2) goes far beyond
    // that moment to show that the abandoned glide has no late effect.
    Flow->Open(Views::Shop);
    Engine.Run(0.4);
    Flow->Open(Views::Login);
    Engine.Run(2);
    EXPECT_TRUE(Login->IsShown());
    EXPECT_FALSE(Shop->IsShown());
}

TEST_F(Navigation, APageThatIsLeftAndOpenedAgainInMidGlideStillAppears)
{
    // Only one frame lies between Back and the second opening, so the first glide's end would fall
    // within the second glide. It may neither add an arrival nor keep the page from appearing.
    Flow->Open(Views::Shop);
    Engine.Run(0.4);
    Engine.Get<UI::Signals>().PressBack();
    Engine.Step();
    Flow->Open(Views::Shop);
    Engine.Run(2);
    EXPECT_TRUE(Shop->IsShown());
    EXPECT_FALSE(Home->IsShown());
    EXPECT_EQ(ShopCamera->Priority, 1);
    EXPECT_EQ(ShopArrivals->Count, 1);
}

} // namespace
} // namespace Brackenvow::Testing
