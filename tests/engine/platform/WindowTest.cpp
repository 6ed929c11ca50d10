#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "engine/platform/Engine.h"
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
        if (!_output || fscanf(_output, "%d %d", &_process, &number) != 2)
            throw std::runtime_error("Xvfb did not start.");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay()
    {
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
    void OnApplicationFocus(bool hasFocus) override { LostFocus = !hasFocus; }
};

TEST(Window, TakesARealMouseAndKeyboardAndRunsSilentWithoutAnAudioDevice)
{
#if __has_feature(address_sanitizer)
    // The display's driver and the desktop's message bus leak. The same scene is checked for leaks off screen.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const LogCapture logged;
    const TemporaryDirectory data;
    Engine engine({.Mode = Drawing::Window, .DataFolder = data.Path()});
    EXPECT_EQ(logged.Count("runs silent"), 1);
    World& world = engine.GetWorld();
    world.RegisterScene("Gallery", {BuildGallery});
    Scene& scene = world.LoadScene("Gallery", LoadSceneMode::Single);
    const UI::Manager& manager = world.GetSystem<UI::Manager>();

    const auto after = [&](const std::string& gesture, auto condition) {
        return std::system(("xdotool search --sync --name Brackenvow " + gesture).c_str()) == 0 &&
               Eventually([&] { return engine.RunFrame() && condition(); });
    };
    const auto over = [&](std::string_view name) {
        const Vector2 center = scene.Find(name)->GetComponent<UI::RectTransform>()->CanvasBounds().Center();
        const glm::ivec2 pixel = Vector2(center.x, manager.CanvasSize().y - center.y) * manager.PixelsPerUnit();
        return fmt::format("mousemove --window %1 {} {} ", pixel.x, pixel.y);
    };

    ASSERT_TRUE(after("windowfocus %1 windowsize %1 1000 750", [&] { return manager.CanvasSize().y == 960; }));
    const auto* music = scene.Find("Music")->GetComponent<UI::Slider>();
    EXPECT_TRUE(
        after(over("Music") + "mousedown 1 " + over("Play") + "mouseup 1", [&] { return music->Value() == 1; }));
    const auto* cards = scene.Find("Cards")->GetComponent<UI::ScrollView>();
    EXPECT_TRUE(after(over("Cards") + "click 5", [&] { return cards->NormalizedPosition() > 0.08f; }));
    std::filesystem::create_directories(ProgramDirectory() / "../screenshots");
    engine.Screenshot().SavePng(ProgramDirectory() / "../screenshots/gallery-window.png");

    EXPECT_TRUE(after(over("Play") + "click 1", [&] { return scene.Find("Dialog") != nullptr; }));
    EXPECT_TRUE(after("key --window 0 Escape", [&] { return scene.Find("Dialog") == nullptr; }));

    const auto& witness = scene.CreateObject("Witness").AddComponent<FocusWitness>();
    std::raise(SIGTERM);
    EXPECT_TRUE(Eventually([&] { return !engine.RunFrame(); }));
    EXPECT_TRUE(witness.LostFocus);
}

} // namespace
} // namespace Brackenvow::Testing
