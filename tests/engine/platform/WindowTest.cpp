/*
 * Computes window placements for several displays, then runs the whole engine in a real window on
 * a private X server. In that second test, xdotool sends mouse and keyboard input from outside,
 * and the test runs frames until the interface shows the effect. The display has to exist before
 * the engine opens its window, and outlives it by being declared first. Closing is tested last,
 * with a signal, because no frame follows it.
 */
#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "engine/platform/Engine.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/ui/Manager.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "ui/Gallery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Brackenvow::Testing
{
namespace
{

/// An X server of the test's own, which is the process's display while this lives.
class VirtualDisplay
{
public:
    VirtualDisplay()
        : _output(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1600x1000x24 2>/dev/null", "r"))
    {
        int number = 0;
        // Reading blocks until both numbers have arrived, and the second comes only when the
        // server is ready for clients.
        if (!_output || fscanf(_output, "%d %d", &_process, &number) != 2)
            throw std::runtime_error("Xvfb did not start.");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay()
    {
        // The signal has to come first, because pclose waits for the server to end.
        kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    FILE* _output;
    int _process = 0;
};

class FocusWitness final : public Component
{
public:
    bool LostFocus = false;

private:
    // Keeps the latest state only: regaining focus would clear the flag again.
    void OnApplicationFocus(bool hasFocus) override { LostFocus = !hasFocus; }
};

TEST(Window, OpensAsLargeAsTheDisplayAllowsInALandscapeShape)
{
    const struct
    {
        const char* Display;
        glm::ivec2 Corner;
        glm::ivec2 Usable;
        // The window leaves 8 free at the sides and below and 40 above, so 1024 by 768 gives 1008
        // by 720. Too wide an area limits it to 21:9 and centres it: 1392 * 21 / 9 = 3248, at x =
        // (5120 - 3248) / 2 = 936. Too tall an area limits it to 4:3: 1064 * 3 / 4 = 798. The size
        // does not go below 480 by 270, even where the display is smaller.
        WindowPlacement Expected;
    } cases[] = {
        {"4:3", {0, 0}, {1024, 768}, {{8, 40}, {1008, 720}}},
        {"16:9 with a panel", {0, 32}, {1280, 688}, {{8, 72}, {1264, 640}}},
        {"full HD", {0, 0}, {1920, 1080}, {{8, 40}, {1904, 1032}}},
        {"4K, second display", {1920, 0}, {3840, 2160}, {{1928, 40}, {3824, 2112}}},
        {"ultra-wide", {0, 0}, {5120, 1440}, {{936, 40}, {3248, 1392}}},
        {"portrait", {0, 0}, {1080, 1920}, {{8, 577}, {1064, 798}}},
        {"tiny", {0, 0}, {320, 240}, {{8, 40}, {480, 270}}},
    };
    for (const auto& [display, corner, usable, expected] : cases)
    {
        const WindowPlacement placement = WindowPlacement::Within(corner, usable);
        EXPECT_EQ(placement, expected) << display << ": " << placement.Position.x << "," << placement.Position.y << " "
                                       << placement.Size.x << "x" << placement.Size.y;
    }
}

TEST(Window, TakesARealMouseAndKeyboardAndRunsSilentWithoutAnAudioDevice)
{
#if __has_feature(address_sanitizer)
    // The display's driver and the desktop's message bus leak. The same scene is checked for leaks off screen.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    const VirtualDisplay display;
    // Names a driver that does not exist, so opening the audio device fails, and the engine has to
    // start regardless.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const LogCapture logged;
    const TemporaryDirectory data;
    Engine engine({.Mode = Drawing::Window, .DataFolder = data.Path()});
    EXPECT_EQ(logged.Count("runs silent"), 1);
    const Image first = engine.Screenshot();
    // The virtual screen of 1600 by 1000 less the margins: 1600 - 16 and 1000 - 48.
    EXPECT_EQ(std::pair(first.Width(), first.Height()), std::pair(1584, 952));
    World& world = engine.GetWorld();
    world.RegisterScene("Gallery", {BuildGallery});
    Scene& scene = world.LoadScene("Gallery", LoadSceneMode::Single);
    const UI::Manager& manager = world.GetSystem<UI::Manager>();

    // Performs a gesture and then runs frames until the condition holds. The search waits for the
    // window, and %1 in the gesture stands for it. The command finishes before the first frame
    // runs, so all its events are waiting in the queue by then. A frame that ends the engine
    // counts as not meeting the condition.
    const auto after = [&](const std::string& gesture, auto condition) {
        return std::system(("xdotool search --sync --name Brackenvow " + gesture).c_str()) == 0 &&
               Eventually([&] { return engine.RunFrame() && condition(); });
    };
    // Gives the command that moves the mouse to the middle of a named control. The canvas counts
    // upwards from the bottom and the window downwards from the top, so y is flipped before the
    // units are scaled to pixels.
    const auto over = [&](std::string_view name) {
        const Vector2 center = scene.Find(name)->GetComponent<UI::RectTransform>()->CanvasBounds().Center();
        const glm::ivec2 pixel = Vector2(center.x, manager.CanvasSize().y - center.y) * manager.PixelsPerUnit();
        return fmt::format("mousemove --window %1 {} {} ", pixel.x, pixel.y);
    };

    // Later gestures need this focus and size, so the test stops here if they do not come about.
    ASSERT_TRUE(after("windowfocus %1 windowsize %1 1000 750", [&] { return manager.CanvasSize().y == 960; }));
    const auto* music = scene.Find("Music")->GetComponent<UI::Slider>();
    // The drag ends far from the slider, over another control, and the slider has to keep
    // following until the button is released.
    EXPECT_TRUE(
        after(over("Music") + "mousedown 1 " + over("Play") + "mouseup 1", [&] { return music->Value() == 1; }));
    const auto* cards = scene.Find("Cards")->GetComponent<UI::ScrollView>();
    // Button 5 is the wheel turned down by one notch in X11.
    EXPECT_TRUE(after(over("Cards") + "click 5", [&] { return cards->NormalizedPosition() > 0.08f; }));
    std::filesystem::create_directories(ProgramDirectory() / "../screenshots");
    engine.Screenshot().SavePng(ProgramDirectory() / "../screenshots/gallery-window.png");

    EXPECT_TRUE(after(over("Play") + "click 1", [&] { return scene.Find("Dialog") != nullptr; }));
    EXPECT_TRUE(after("key --window 0 Escape", [&] { return scene.Find("Dialog") == nullptr; }));

    const auto& witness = scene.CreateObject("Witness").AddComponent<FocusWitness>();
    // Without the handler that turns it into a request to quit, this signal would end the test
    // process itself. RunFrame then returns false, and components are told that the focus is lost.
    std::raise(SIGTERM);
    EXPECT_TRUE(Eventually([&] { return !engine.RunFrame(); }));
    EXPECT_TRUE(witness.LostFocus);
}

} // namespace
} // namespace Brackenvow::Testing
