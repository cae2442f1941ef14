/*
 * Runs real windows through SDL without a display, checking the drawing context, the events,
 * signals, clipboard and the failure to start. Events and signals take effect in two steps: they
 * are queued or raised first, and listeners hear of them once the window pumps its events.
 * Expectations on listeners therefore come after PumpEvents.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "tests/Engine/Support/EnvironmentVariable.h"
#include "tests/Support/Expect.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <csignal>

namespace Saltwake::Engine {
namespace {

// The driver is a member so that it is set before the test body makes its window.
class WindowTest : public testing::Test {
    EnvironmentVariable _driver{"SDL_VIDEODRIVER", "offscreen"};
};

void PushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

TEST_F(WindowTest, GrowsOffscreenAndKeepsItsContext) {
    Window window({.Width = 64, .Height = 48});
    EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), testing::StartsWith("OpenGL ES 3"));
    int resizes = 0;
    window.Resized.Add([&] { ++resizes; });
    // Set before the resize on purpose: a new context would start with a clear colour of all
    // zeros, and the pixel read below would not be red.
    glClearColor(1, 0, 0, 1);

    window.Resize(300, 200);
    window.PumpEvents();
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Screen::SafeArea(), (Bounds{{0, 0}, {300, 200}}));

    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> corner{};
    // The last pixel of 300 by 200, well outside the first 64 by 48, so it reads red only if the
    // drawing surface has grown too.
    glReadPixels(299, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, testing::ElementsAre(255, 0, 0, 255));
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);
}

TEST_F(WindowTest, ReportsEachChangeOfStateOnce) {
    Window window;
    std::vector<std::string> events;
    window.Paused.Add([&] { events.push_back("paused"); });
    window.Resumed.Add([&] { events.push_back("resumed"); });
    window.FocusChanged.Add([&](bool focused) { events.push_back(focused ? "focused" : "blurred"); });
    // Five events but four reports: maximizing a window that was not minimized must not count as
    // resuming.
    for (const SDL_WindowEventID kind :
         {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        PushWindowEvent(kind);
    window.PumpEvents();
    EXPECT_THAT(events, testing::ElementsAre("blurred", "paused", "resumed", "focused"));
}

TEST_F(WindowTest, SignalsAskToQuit) {
    std::signal(SIGINT, SIG_DFL); // A shell has its background jobs ignore it.
    Window window;
    int requests = 0;
    window.QuitRequested.Add([&] { ++requests; });
    for (const int signal : {SIGTERM, SIGINT}) {
        // raise returns after the handler has run, so the one pump that follows must already find
        // the request.
        std::raise(signal);
        window.PumpEvents();
    }
    EXPECT_EQ(requests, 2);
}

TEST_F(WindowTest, HoldsTheClipboard) {
    // Not used by name, but SDL's clipboard needs the video subsystem to be running.
    const Window window;
    Clipboard::SetText("ключ");
    EXPECT_EQ(Clipboard::GetText(), "ключ");
}

TEST_F(WindowTest, SaysSoWithoutOpenGlEs3) {
    // Replaces the fixture's offscreen driver, and has to come before the window is made.
    const EnvironmentVariable driver("SDL_VIDEODRIVER", "dummy");
    EXPECT_FAILS_WITH(Window(), "needs OpenGL ES 3.0");
    // A constructor that throws must not leave a half-made window as the current one.
    EXPECT_EQ(Window::Current(), nullptr);
}

} // namespace
} // namespace Saltwake::Engine
