/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into input calls and
 * window events. Video starts before the window is made, and the window before its context;
 * destruction runs in reverse. PollEvents empties the queue, converting pointer positions to
 * pixels counted from the bottom left and passing window changes to Report.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/WindowPlacement.h"

#include <SDL.h>

namespace Brackenvow
{
namespace
{
/// As large as the first display allows.
WindowPlacement PlaceWindow()
{
    SDL_Rect usable;
    // If the area free of panels is unknown, the whole display serves; if that is unknown too, a
    // centred window of fixed size does.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
        return {{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, {1280, 720}};
    return WindowPlacement::Within({usable.x, usable.y}, {usable.w, usable.h});
}

SDL_Window* OpenWindow(const std::string& title)
{
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const WindowPlacement placement = PlaceWindow();
    return SDL_CreateWindow(title.c_str(), placement.Position.x, placement.Position.y, placement.Size.x,
                            placement.Size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// From the window system's points, which count downwards, to pixels.
Vector2 ToPixels(SDL_Window* window, int x, int y)
{
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // The half aims at the middle of a point. In a window of 800 by 600 points with 1600 by 1200
    // pixels, (0, 599) becomes (0.5, 0.5) and then (1, 1). The lower limit of 1 avoids a division
    // by zero.
    return (Vector2(x, points.y - 1 - y) + 0.5f) * Vector2(pixels) / Vector2(glm::max(points, 1));
}
} // namespace

Window::Video::Video()
{
    // Lets the click that gives the window focus also arrive as a click. The hints come before the
    // video subsystem starts, so that it sees them.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    {
        // Without a display SDL falls back on drivers whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver != "offscreen" && driver != "dummy")
            return;
        // A constructor that throws never reaches its destructor, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title)
    : _window(OpenWindow(title), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext)
{
    if (!_context)
        throw std::runtime_error(std::string("The game needs OpenGL ES 3, which this display does not offer: ") +
                                 SDL_GetError());
    SDL_SetWindowMinimumSize(_window.get(), WindowPlacement::Smallest.x, WindowPlacement::Smallest.y);
    // Makes buffer swaps wait for the display's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::PollEvents(Input& input)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        switch (event.type)
        {
        case SDL_MOUSEMOTION:
            input.MovePointer(ToPixels(_window.get(), event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                break;
            // The pointer moves before the button changes, so the press or release lands where it
            // happened even without a motion event before it.
            input.MovePointer(ToPixels(_window.get(), event.button.x, event.button.y));
            input.SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling to the right as positive; the sideways part is negated, so 1 to
            // the right arrives as -1.
            input.TurnWheel({-event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which must not count as new presses.
            if (event.key.repeat)
                break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.PressKey(Key::Back);
            else if (event.key.keysym.sym == SDLK_SPACE)
                input.PressKey(Key::Space);
            break;
        case SDL_WINDOWEVENT:
            Report(event.window);
            break;
        case SDL_QUIT:
            OnCloseRequested.Raise();
            break;
        default:
            break;
        }
    }
}

void Window::Report(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return OnFocusChanged.Raise(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return OnFocusChanged.Raise(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        return OnMinimizedChanged.Raise(true);
    // A window can leave the minimised state straight to maximised. Either event may also come
    // when it was not minimised, so listeners must accept a repeated false.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        return OnMinimizedChanged.Raise(false);
    default:
        return;
    }
}

RenderTarget Window::Target() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    // The size is asked for on each call, so it follows resizing, and it never falls below one
    // pixel.
    return RenderTarget::Window(std::max(width, 1), std::max(height, 1));
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("The clipboard cannot be written: ") + SDL_GetError());
}
} // namespace Brackenvow
