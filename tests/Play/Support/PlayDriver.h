#pragma once

#include "Base/Log.h"
#include "Engine/Application.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Support/TemporaryFolder.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace Saltwake::Play {

using namespace Engine;

/// The game did not let the test do what it set out to do.
struct PlayError : Error {
    using Error::Error;
};

/// Plays the program as a player would: offscreen, on a virtual clock, with a data folder of its own
/// and through the window's event queue. A step that cannot be taken, and any logged error that no
/// `LogCapture` collects, ends the test with a `PlayError` and a picture of the screen.
///
/// Objects go by name. "Shop/Close" is a "Close" anywhere below a "Shop".
class PlayDriver {
public:
    static constexpr float FrameTime = 1.0f / 60;
    static constexpr float DefaultPatience = 10;
    static constexpr Vector2Int DefaultScreen{1280, 720};

    PlayDriver();

    /// Starts the engine, calls `entry` as the program's `main` would, and runs the first frame.
    /// A later launch finds the files of the earlier ones, and a clock that has not gone back.
    void Launch(FunctionRef<void()> entry, Vector2Int screen = DefaultScreen);
    void LaunchScene(std::string_view address, Vector2Int screen = DefaultScreen);
    /// Closes the window.
    void Quit();
    void Resize(Vector2Int screen);
    /// For saved games to start from, and for content under "content".
    const TemporaryFolder& Folder() const { return _folder; }
    /// Where the next launch mixes the sound: into memory, on the main thread at each frame's end, so that a
    /// test can hear it; or on the device's own thread, as the shipped game does.
    SoundMode Sound = SoundMode::Memory;

    // Time is virtual, and passes as fast as the machine allows.

    void Step(int frames = 1);
    /// Called after each frame that the driver steps, such as to note what came up on the way.
    std::function<void()> AfterEachFrame;
    /// The real time that the longest frame since the last call took.
    std::chrono::duration<double> TakeLongestFrame() { return std::exchange(_longestFrame, {}); }
    /// When the last frame ended, in real time; readable from any thread.
    std::chrono::steady_clock::time_point LastFrameEnd() const { return _lastFrameEnd.load(); }
    void Wait(float seconds);
    /// `what` completes "waited for ...".
    void WaitUntil(std::string_view what, FunctionRef<bool()> condition, float patience = DefaultPatience);
    /// Waits until the object could be tapped.
    SceneObject& WaitFor(std::string_view name, float patience = DefaultPatience);
    void WaitUntilGone(std::string_view name, float patience = DefaultPatience);
    /// Moves the wall clock on without a frame, whether or not the game is running.
    void SkipAhead(std::chrono::seconds time);

    /// The one active object of that name.
    SceneObject& Find(std::string_view name);
    /// True when a UI element of that name is visible and not covered.
    bool IsShown(std::string_view name) const;
    /// Where on the screen the one such element is.
    Vector2 PointOf(std::string_view name);

    // For keys and fingers that stay down across other steps there is `InputSimulator`.

    void Tap(std::string_view name) { TapAt(PointOf(name)); }
    void Hold(std::string_view name, float seconds) { TapAt(PointOf(name), seconds); }
    void TapAt(Vector2 point, float seconds = FrameTime);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.25f);
    void PressKey(std::string_view key, float seconds = FrameTime);

    /// Saves the screen as "screenshots/<name>.png" in the build folder. A text on it that does not
    /// fit its rectangle fails the test.
    Bitmap Screenshot(std::string_view name);
    /// The same, then also on an old squarer screen and a very wide one as "<name>_<width>x<height>", and
    /// back on the screen it had.
    void ScreenshotOnEveryScreen(std::string_view name);
    /// How bright the screen is along its top and bottom edges, where windows and lessons leave the
    /// game and the HUD in sight: the mean of the channels, 0 to 255.
    static double EdgeBrightness(const Bitmap& picture);
    /// Fails the test unless the veil (a lesson's or a window's dark backdrop) darkens what lies behind
    /// it at the screen's edges to well under half.
    void ExpectDarkens(std::string_view veil);

protected:
    [[noreturn]] void Fail(std::string_view problem);

private:
    /// The elements of that name that could be tapped, and why the others could not.
    struct Sighting {
        std::vector<std::pair<SceneObject*, Vector2>> Shown;
        std::string Problems;
    };

    static Sighting Look(std::string_view name);
    bool StepUntil(FunctionRef<bool()> condition, float patience);

    TemporaryFolder _folder;
    std::atomic<bool> _errorWasLogged = false;
    std::chrono::duration<double> _longestFrame{};
    std::atomic<std::chrono::steady_clock::time_point> _lastFrameEnd{std::chrono::steady_clock::now()};
    LogListener _errors;
    int64_t _utcAtLaunchMs = VirtualClock::DefaultStartMs;
    std::optional<Application> _application;
};

} // namespace Saltwake::Play
