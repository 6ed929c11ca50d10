/*
 * Builds the world with its systems, ties it to a window or an offscreen context, and runs it
 * frame by frame. With a window, a frame waits for its turn, takes events, updates, draws and
 * presents; without one, the waiting, the events and the presenting fall away. Changes of focus,
 * pausing and closing reach the world through `SetFocus`, `SetPaused` and `Close`.
 */
#include "engine/platform/Engine.h"

#include "base/Container.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ContentFolder.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StageSystems.h"
#include "engine/platform/StringTables.h"
#include "engine/platform/Window.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Manager.h"
#include "engine/ui/views/Popups.h"
#include "engine/ui/views/Signals.h"

namespace Brackenvow
{

namespace
{

/// Holds a window to some 60 frames a second where the display does not; a shade less, so as not to miss its beat.
constexpr auto ShortestFrame = std::chrono::microseconds(16'000);

} // namespace

Engine::Engine(const EngineOptions& options, Clock& clock)
    : _window(options.Mode == Drawing::Window ? std::make_unique<Window>("Brackenvow") : nullptr),
      _offscreen(options.Mode == Drawing::Offscreen ? std::make_unique<OffscreenContext>() : nullptr),
      _screen(_window ? _window->Target() : RenderTarget(options.Width, options.Height)), _scheduler(clock),
      _mode(options.Mode)
{
    // The systems must exist before the calls below, which fetch the renderer, the interface and
    // the clipboard from the world.
    AddSystems(options);
    TellScreenSize();
    if (_window)
        WatchWindow();
}

// Defined here because the header only declares `Window` and `OffscreenContext`, and deleting them
// needs the full types.
Engine::~Engine() = default;

void Engine::AddSystems(const EngineOptions& options)
{
    const auto dataFolder = options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder;
    _world.EngineScope().BindInstance(std::make_shared<AssetCatalogue>(ContentFolder()));
    _world.AddSystem<Application>(dataFolder, options.CommandLine);
    _world.AddSystem<Preferences>(dataFolder / "preferences.json");
    _world.AddSystem<StringTables>(ContentFolder() / "texts");
    _world.AddSystem<Haptics>().Attach(_window ? VibrationMotor::Open() : nullptr);
    _world.AddSystem<Audio>(/*useLoudspeaker=*/_window != nullptr);
    _world.AddSystem<Clipboard>();
    _world.AddSystem<Input>();
    AddStageSystems(_world);

    // Last, so that it lays out what everything else has moved.
    _world.AddSystem<UI::Signals>();
    _world.AddSystem<UI::Popups>(_world);
    _world.AddSystem<UI::Manager>(_world, ContentFolder() / "fonts");
}

void Engine::WatchWindow()
{
    // `_windowEvents` is the last member and so is destroyed first, which ends these subscriptions
    // while the window and the world still exist.
    _windowEvents += _window->OnFocusChanged.Subscribe(this, &Engine::SetFocus);
    _windowEvents += _window->OnMinimizedChanged.Subscribe(this, &Engine::SetPaused);
    _windowEvents += _window->OnCloseRequested.Subscribe(this, &Engine::Close);
    _windowEvents += _world.GetSystem<Clipboard>().OnCopy.Subscribe(_window.get(), &Window::SetClipboardText);
}

bool Engine::RunFrame()
{
    if (_window)
    {
        Pace();
        _window->PollEvents(_world.GetSystem<Input>());
        // The player may have resized the window, so its target and size are taken afresh before
        // anything is laid out.
        _screen = _window->Target();
        TellScreenSize();
    }
    // The events were polled above, so a paused game can still learn that it is to go on or to
    // close.
    if (_isPaused && !_world.GetSystem<Application>().RunInBackground)
        return !_world.ExitCode();

    _world.Update();
    // A minimised game that runs in the background is updated but not drawn.
    if (_mode != Drawing::Off && !_isPaused)
    {
        Draw();
        if (_window)
            _window->Present();
    }
    _world.EndFrame();
    return !_world.ExitCode();
}

void Engine::Pace()
{
    Clock& clock = _scheduler.GetClock();
    clock.SleepUntil(_nextFrame, {});
    // Counted from the start of this frame: after 10 ms of work the next wait is 6 ms, and after
    // 40 ms there is none. Lost time is not made up by a burst of short frames.
    _nextFrame = clock.Elapsed() + ShortestFrame;
}

void Engine::Resize(int width, int height)
{
    if (_window)
        throw std::logic_error("Only the player resizes a window.");
    _screen = RenderTarget(width, height);
    TellScreenSize();
}

void Engine::TellScreenSize()
{
    const Vector2 size(_screen.Width(), _screen.Height());
    _world.GetSystem<RenderSystem>().ScreenSize = size;
    _world.GetSystem<UI::Manager>().SetScreenSize(size);
}

Image Engine::Screenshot()
{
    // An engine that draws nothing has no context until its first screenshot. It is kept for later
    // ones, while `_mode` stays as it was and frames still go undrawn.
    if (!Gpu::IsAvailable())
        _offscreen = std::make_unique<OffscreenContext>();
    Draw();
    return _screen.ReadPixels();
}

void Engine::Draw()
{
    Gpu::CollectGarbage();
    // Starts the counts again, so that they cover a single drawing.
    Gpu::Statistics() = {};
    UI::Manager& interface = _world.GetSystem<UI::Manager>();
    // Loading takes a number of frames, so it is shorter when the world behind the loader is not drawn.
    if (interface.Paint())
        _screen.Bind();
    else
        _world.GetSystem<RenderSystem>().DrawScreen(_screen);
    // Comes after the world in either case, so that the interface lies on top.
    interface.Draw();
}

void Engine::Close()
{
    // The loss of focus is reported before the quit, and only if the window still had it.
    SetFocus(false);
    _world.Quit();
}

void Engine::SetFocus(bool hasFocus)
{
    // `exchange` stores the new value and returns the old one, so a repeated report stops here and
    // the world hears of changes only.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus)
        _world.ReportFocus(hasFocus);
}

void Engine::SetPaused(bool isPaused)
{
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    // The pause is reported before the save, so that preferences set in direct response to it are
    // written too. The save also happens on resuming.
    _world.ReportPause(isPaused);
    // A phone may end a paused game without another word.
    _world.GetSystem<Preferences>().Save();
}

} // namespace Brackenvow
