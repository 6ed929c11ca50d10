#pragma once

#include "base/Scheduler.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/World.h"

#include <filesystem>

namespace Brackenvow
{

class OffscreenContext;
class Window;

enum class Drawing
{
    /// Everything runs and is laid out, but nothing is drawn unless a screenshot is taken.
    Off,
    Offscreen,
    /// Only an engine with a window uses the loudspeaker and the vibration motor.
    Window,
};

struct EngineOptions
{
    Drawing Mode = Drawing::Off;
    /// In pixels, of a screen that is no window. A window opens as large as the display allows.
    int Width = 1280;
    int Height = 720;
    /// Empty for the user's usual one.
    std::filesystem::path DataFolder;
    std::vector<std::string> CommandLine;
};

/// The whole engine: the scheduler, the world with every system, and the screen. Its host calls `RunFrame` until that
/// says to stop. There is at most one that draws; the thread that makes it is the main thread.
///
/// The world's systems, which components get by `GetSystem` or by injection, include `Application`, `Preferences`,
/// `StringTables`, `Haptics`, `Audio`, `Input`, `UI::Signals`, `UI::Popups` and `UI::Manager`, and those
/// of `AddStageSystems`. The `AssetCatalogue` is had in the same ways.
class Engine
{
public:
    /// Throws an error with a line fit for the player when the display, the data folder or the content fails it.
    explicit Engine(const EngineOptions& options, Clock& clock = Clock::System());
    ~Engine();

    World& GetWorld() { return _world; }
    Scheduler& GetScheduler() { return _scheduler; }

    /// Takes input, updates and draws. False once the world has been asked to quit. Throws only when drawing fails.
    bool RunFrame();

    /// Changes the size of a screen that is no window.
    void Resize(int width, int height);

    /// Draws the last frame again and returns the picture, whatever the mode.
    Image Screenshot();

    /// As closing the window does: reports a loss of focus, and then quits.
    void Close();

private:
    void AddSystems(const EngineOptions& options);
    void WatchWindow();
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    void TellScreenSize();
    void Draw();
    void Pace();

    // The contexts outlive everything that was drawn with them.
    std::unique_ptr<Window> _window;
    std::unique_ptr<OffscreenContext> _offscreen;
    RenderTarget _screen;
    Scheduler _scheduler;
    World _world{_scheduler};

    Drawing _mode;
    bool _hasFocus = true;
    bool _isPaused = false;
    TimeSpan _nextFrame{};
    Subscriptions _windowEvents;
};

} // namespace Brackenvow
