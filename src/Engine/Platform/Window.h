#pragma once

#include "Base/Signal.h"
#include "Engine/Platform/Screen.h"

#include <functional>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Saltwake::Engine {

struct WindowOptions {
    std::string Title = "Saltwake";
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    /// Otherwise SDL chooses, and heeds SDL_VIDEODRIVER.
    bool Offscreen = false;
};

/// The one resizable window, with an OpenGL ES 3 context (8 bits of stencil, no depth) that is
/// current for as long as the window lives, unless it is lent to a thread that draws. An offscreen one needs
/// no display.
class Window {
public:
    /// Runs a task on the thread that holds the context, after what was asked of it before, and waits for
    /// it when told to.
    using ContextCalls = std::function<void(std::function<void()> task, bool wait)>;

    static constexpr const char* GraphicsApi = "OpenGL ES 3.0";

    /// Throws `PlatformError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null in a headless run.
    static Window* Current();

    /// Raises the signals below for what happened since the last call and queues the rest for `Input`.
    void PumpEvents();
    void Present();

    /// The context and everything in it survive; the pixels drawn so far may not.
    void Resize(int width, int height);
    void EnterFullScreen();
    void SetVerticalSync(bool enabled);
    /// Holds the screen saver off.
    void KeepScreenAwake();

    /// Lets the calling thread go of the context, for another to make current; from then on the present, the
    /// swap interval and the resizes run through `calls`. The loan lasts until `EndLoan`.
    void LendContext(ContextCalls calls);
    /// On the thread that the context is lent to.
    void MakeContextCurrent();
    /// On the thread that the context is lent to, at the end and as its last call into SDL: the context goes
    /// with all that it holds, and the window draws no more.
    void DestroyContext();
    void EndLoan();

    bool IsOffscreen() const { return _offscreen; }
    bool IsPaused() const { return _paused; }

    /// The window was minimised, or the application sent to the background.
    Signal<> Paused;
    Signal<> Resumed;
    Signal<bool> FocusChanged;
    /// `Screen` has a new size.
    Signal<> Resized;
    /// The close button, SIGTERM or SIGINT.
    Signal<> QuitRequested;

private:
    void Open(const WindowOptions& options);
    void Close();
    SDL_Window* CreateSurface(int width, int height) const;
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    float PixelsPerPoint() const;
    void MeasureScreen();

    std::string _title;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    ContextCalls _contextCalls;
    bool _offscreen = false;
    bool _paused = false;
    bool _focused = true;
};

} // namespace Saltwake::Engine
