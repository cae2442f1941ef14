/*
 * Joins the window, input and HTTP to the application's frame. The constructor either sets a bare
 * screen size or opens a window and wires its signals to the current Application. From then on
 * OnEvents pumps the window's events, begins the input frame and polls HTTP, and OnPresent has the
 * window, if there is one, show its picture.
 */
#include "Engine/Platform/PlatformModule.h"

#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/HttpClient.h"

namespace Saltwake::Engine {

PlatformModule::PlatformModule(const ApplicationSettings& settings) {
    if (!settings.UserFolder.empty()) _folders.emplace(settings.UserFolder);
    if (settings.Display == DisplayMode::None) Screen::SetSize(settings.Width, settings.Height);
    else OpenWindow(settings);
}

PlatformModule::~PlatformModule() {
    // Members are destroyed after this body, so the window is still open while requests and input
    // are dropped; it then closes before _folders goes.
    HttpClient::AbortAll();
    Input::Reset();
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

void PlatformModule::OpenWindow(const ApplicationSettings& settings) {
    _window.emplace(WindowOptions{.Title = settings.Title,
                                  .Width = settings.Width,
                                  .Height = settings.Height,
                                  .Offscreen = settings.Display == DisplayMode::Offscreen});
    Application* application = &Application::Current();
    _window->QuitRequested.Add({application, &Application::Quit});
    _window->FocusChanged.Add({application, &Application::SetFocused});
    _window->Paused.Add([application] { application->SetPaused(true); });
    _window->Resumed.Add([application] { application->SetPaused(false); });
}

void PlatformModule::OnEvents() {
    if (_window) _window->PumpEvents();
    Input::BeginFrame();
    HttpClient::Poll();
}

void PlatformModule::OnPresent() {
    if (_window) _window->Present();
}

} // namespace Saltwake::Engine
