#pragma once

#include "Base/Clock.h"
#include "Base/FunctionRef.h"
#include "Base/Signal.h"
#include "Engine/Module.h"

namespace Saltwake::Engine {

class Component;

/// The running engine: it owns the modules and drives the frame. There is one at a time, but a
/// process may make one after another, and each leaves nothing behind.
class Application {
public:
    /// Starts the engine, calls `entry` and runs until told to quit. Returns the exit code for the
    /// process, having logged the reason if the engine or the game could not start.
    static int Main(ApplicationSettings settings, FunctionRef<void()> entry);

    /// Throws when there is none.
    static Application& Current();
    static Application* Find();
    /// The baked content, which lies beside the folder of the running program.
    static std::filesystem::path BakedContentRoot();

    explicit Application(ApplicationSettings settings = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Tells everybody that the application quits, then destroys every scene, asset and module.
    ~Application();

    const ApplicationSettings& Settings() const { return _settings; }
    /// Null when frames follow the real clock.
    VirtualClock* GetVirtualClock() { return _virtualClock ? &*_virtualClock : nullptr; }

    /// Runs one frame.
    void Step();
    /// Runs frames, no faster than the target rate, until `Quit`.
    void Run();
    /// The current frame is still finished.
    void Quit() { _quitRequested = true; }
    /// The same, and `Main` then gives a failure status.
    void QuitWithFailure() { _quitRequested = _hasFailed = true; }
    bool HasFailed() const { return _hasFailed; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// 0 lifts the cap.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    /// For a program that runs on a virtual clock: the length of each frame from the next one on.
    void SetVirtualFrameTime(float seconds);
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Without drawing, frames do all but render and present, which lets tests run ahead quickly.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool IsDrawing() const { return _drawing; }

    // The window reports these. Frames go on either way; components are told of each change.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// Raised after the components' `OnApplicationQuit`, while everything is still in place.
    Signal<> Quitting;
    /// Raised later, when the last component is gone. Every `ApplicationStatic` is reset after it.
    Signal<> ScenesDestroyed;

private:
    void Start();
    void Stop();
    void AdvanceTime();
    void CallModules(void (Module::*hook)());
    static void TellComponents(FunctionRef<void(Component&)> tell);

    ApplicationSettings _settings;
    std::optional<VirtualClock> _virtualClock;
    std::vector<std::unique_ptr<Module>> _modules;
    std::optional<double> _lastFrameStart;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _hasFailed = false;
    bool _drawing = true;
    bool _paused = false;
    bool _focused = true;
};

} // namespace Saltwake::Engine
