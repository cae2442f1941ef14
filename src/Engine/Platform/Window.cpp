/*
 * Opens the game's one window with its OpenGL ES context, turns SDL's events into signals and
 * input, and keeps Screen at the drawable's size. Open builds everything and Close undoes it, also
 * after a failure halfway. The context starts on the opening thread. LendContext gives it up so
 * that another thread can take it with MakeContextCurrent; presenting, the swap interval and
 * offscreen resizing then go through the given ContextCalls until EndLoan.
 */
#include "Engine/Platform/Window.h"

#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformError.h"

#include <SDL.h>

#include <optional>
#include <string_view>
#include <utility>

namespace Saltwake::Engine {

namespace {

constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;

Window* currentWindow = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw PlatformError(what + ": " + SDL_GetError());
}

[[noreturn]] void FailForOpenGl() {
    Fail("The game needs OpenGL ES 3.0, which this system does not offer");
}

void SetHints() {
    // The input layer treats the mouse as a touch itself; SDL's imitations would come twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Bindings mean a place on the pad, whatever letter is printed there.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

// SDL reads these attributes when it creates a window and a context, so they must be set before
// both.
void RequestOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr colorSize : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(colorSize, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

Window::Window(const WindowOptions& options) : _title(options.Title) {
    // Stands outside the try block: Close calls SDL_Quit, which would pull SDL from under the
    // window that is already open.
    if (currentWindow) throw PlatformError("A window is already open");
    try {
        Open(options);
    } catch (...) {
        // No destructor runs for an object whose constructor threw, so what Open had made is
        // released here.
        Close();
        throw;
    }
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
    Close();
}

Window* Window::Current() {
    return currentWindow;
}

void Window::Open(const WindowOptions& options) {
    SetHints();
    if (options.Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // This also has SDL turn SIGTERM and SIGINT into quit events, and keep the screen awake.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
    // Asks SDL which driver it took, because the environment can choose the offscreen one without
    // the option.
    _offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (_offscreen) // Such a window never has the focus that gamepad events wait for.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

    RequestOpenGlEs3();
    _window = CreateSurface(options.Width, options.Height);
    _context = SDL_GL_CreateContext(_window);
    if (!_context) FailForOpenGl();
    if (!_offscreen) SDL_SetWindowMinimumSize(_window, MinimumWidth, MinimumHeight);
    SetVerticalSync(false);
    SDL_StopTextInput();
    MeasureScreen();

    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads are unavailable: {}", SDL_GetError());
}

// The context goes before its window, and both before SDL_Quit. Either may be null, when Open
// failed early or DestroyContext came first.
void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

SDL_Window* Window::CreateSurface(int width, int height) const {
    SDL_Window* window =
        SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailForOpenGl();
    return window;
}

void Window::LendContext(ContextCalls calls) {
    // A context can be current on only one thread at a time, so this thread releases it before the
    // other may take it. The calls are stored only once that has worked.
    if (SDL_GL_MakeCurrent(_window, nullptr) != 0) Fail("Cannot hand the graphics context over");
    _contextCalls = std::move(calls);
}

void Window::MakeContextCurrent() {
    if (SDL_GL_MakeCurrent(_window, _context) != 0) Fail("Cannot take the graphics context over");
}

// Leaves _context null, so that Close does not delete it again and Present does nothing.
void Window::DestroyContext() {
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    // The last that the thread asks of SDL, which would otherwise keep what it holds for the thread.
    SDL_TLSCleanup();
}

void Window::EndLoan() {
    _contextCalls = nullptr;
}

void Window::Resize(int width, int height) {
    if (_offscreen) {
        // An offscreen surface keeps the size that it was made with, so the context moves to a new one.
        SDL_Window* replacement = CreateSurface(width, height);
        // SDL keeps its errors for each thread.
        std::optional<std::string> failure;
        // Capturing by reference works only because the call below waits: replacement and failure
        // live on this stack. The error text is copied on the thread where the move failed.
        const auto move = [&] {
            if (_context && SDL_GL_MakeCurrent(replacement, _context) != 0) failure = SDL_GetError();
        };
        // Once the old surface's last frame has been presented.
        if (_contextCalls) _contextCalls(move, /*wait=*/true);
        else move();
        if (failure) {
            SDL_DestroyWindow(replacement);
            throw PlatformError("Cannot resize the window: " + *failure);
        }
        // The old surface goes only now that the context has left it; after a failure above,
        // _window still names it.
        SDL_DestroyWindow(std::exchange(_window, replacement));
    } else {
        SDL_SetWindowSize(_window, width, height);
    }
    MeasureScreen();
}

void Window::EnterFullScreen() {
    SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN);
}

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::SetVerticalSync(bool enabled) {
    const auto set = [enabled] { SDL_GL_SetSwapInterval(enabled ? 1 : 0); };
    if (_contextCalls) _contextCalls(set, /*wait=*/false);
    else set();
}

void Window::Present() {
    if (!_context) return;
    // Copies the window pointer, because without waiting the swap may run after this call has
    // returned.
    const auto swap = [window = _window] { SDL_GL_SwapWindow(window); };
    if (_contextCalls) _contextCalls(swap, /*wait=*/false);
    else swap();
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: QuitRequested(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    default: Input::HandleEvent(event, PixelsPerPoint()); break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Some compositors never say that a minimised window is back.
        SetPaused(false);
        SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
    default: break;
    }
}

void Window::SetPaused(bool paused) {
    // Signals only a change: RESTORED followed by FOCUS_GAINED raises Resumed once, as the second
    // call finds _paused already false.
    if (std::exchange(_paused, paused) != paused) (paused ? Paused : Resumed)();
}

void Window::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) Input::CancelTouches();
    FocusChanged(focused);
}

float Window::PixelsPerPoint() const {
    int widthInPoints = 0;
    SDL_GetWindowSize(_window, &widthInPoints, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2.0; a window width of zero
    // gives 1.0 instead of a division by zero.
    return widthInPoints > 0 ? Screen::Size().x / static_cast<float>(widthInPoints) : 1.0f;
}

void Window::MeasureScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // A size that Screen already holds raises no signal, so a SIZE_CHANGED event that follows a
    // Resize does not repeat it.
    if (width == Screen::Width() && height == Screen::Height()) return;
    Screen::SetSize(width, height);
    Resized();
}

} // namespace Saltwake::Engine
