#pragma once

#include "base/Event.h"
#include "engine/render/RenderTarget.h"

#include <memory>

struct SDL_Window;
struct SDL_WindowEvent;

namespace Brackenvow
{
class Input;

/// A resizable window with an OpenGL ES 3 context, which opens as large as the display allows. Owned by the engine;
/// main thread.
class Window
{
public:
    /// Throws an error with a line fit for the player when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);

    /// Hands what the player did since the last call to `input`, and raises the events below.
    void PollEvents(Input& input);

    /// The window's own pixels, at their present size.
    RenderTarget Target() const;
    void Present();

    void SetClipboardText(const std::string& text);

    Event<bool> OnFocusChanged;
    Event<bool> OnMinimizedChanged;
    Event<> OnCloseRequested;

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Report(const SDL_WindowEvent& event);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Gpu _gpu;
};
} // namespace Brackenvow
