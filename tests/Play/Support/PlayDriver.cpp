/*
 * Runs the game offscreen on a virtual clock and plays it through simulated mouse and keys, one
 * fixed-length frame at a time. Waits, taps, drags and key presses all come down to `Step`, which
 * is also where a logged error or an unexpected quit turns into a failure. Objects are looked up
 * by name in the loaded scenes, either as active objects or as ones that can be tapped now.
 * `Launch` or `LaunchScene` must come first, since stepping needs a current application. Failures
 * end in `Fail`, which throws, while the checks of a screenshot only add test failures and let the
 * test go on.
 */
#include "tests/Play/Support/PlayDriver.h"

#include "Base/Strings.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "tests/Engine/Support/EngineTest.h"
#include "tests/Shell/Support/FingerSizes.h"
#include "tests/Shell/Support/TextSizes.h"
#include "tests/Shell/Support/UnansweredButtons.h"
#include "tests/Shell/Support/UntranslatedTexts.h"

#include <SDL.h>

namespace Saltwake::Play {
namespace {

/// Rasterising costs far more than all the rest of a frame, yet its faults should still be met.
constexpr int FramesPerDrawing = 30;

// Rounds to the nearest frame, so a time under half a frame gives 0 and a wait of that length runs
// no frame at all.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / PlayDriver::FrameTime));
}

// Matches a path from its end: the last name must be the object's own, the earlier ones must turn
// up in order among its ancestors, with gaps allowed. So "Menu/Close" finds Menu/Header/Close, but
// "Header/Menu/Close" does not. `names` must not be empty.
bool Answers(const SceneObject& object, std::span<const std::string> names) {
    if (object.Name() != names.back()) return false;
    names = names.first(names.size() - 1);
    for (const SceneObject* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

// Goes depth first and keeps looking below a match, so an object and its descendant can both be
// collected. Whether they are active or visible is left to the callers.
void CollectNamed(const std::vector<Ref<SceneObject>>& objects, std::span<const std::string> names,
                  std::vector<SceneObject*>& named) {
    for (const auto& object : objects) {
        if (Answers(*object, names)) named.push_back(object);
        CollectNamed(object->Children(), names, named);
    }
}

std::vector<SceneObject*> ObjectsNamed(std::string_view name) {
    std::vector<SceneObject*> named;
    for (const auto& scene : Scenes::All()) CollectNamed(scene->Roots(), Strings::Split(name, '/'), named);
    return named;
}

/// The running test's name, for the picture of a failure. The benchmarks drive the game outside any test,
/// where a failure must still say what went wrong rather than end on the missing name.
std::string CurrentTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return "Benchmark";
    // Parameterised tests have slashes in their names, which would otherwise become folders in the
    // picture's path.
    return Strings::Replace(fmt::format("{}.{}", test->test_suite_name(), test->name()), "/", "-");
}

Bitmap SavePicture(std::string_view name) {
    const auto file =
        Application::BakedContentRoot().parent_path() / "screenshots" / fmt::format("{}.png", name);
    // `name` may hold folders itself, as "failures/..." does, so the parent is created from the
    // whole path.
    std::filesystem::create_directories(file.parent_path());
    Bitmap picture = Graphics::Instance().Screenshot();
    picture.SavePng(file);
    return picture;
}

} // namespace

PlayDriver::PlayDriver()
    : _errors([this](LogLevel level, std::string_view) {
          // Only a flag is set here; `Step` turns it into a failure once the frame is over, so
          // nothing is thrown from inside the logging call. Errors logged while a `LogCapture` is
          // active don't count.
          if (level == LogLevel::Error && !LogCapture::IsActive()) _errorWasLogged = true;
      }) {}

// Launching again quits the running game first. The new one gets the same folder and starts at the
// UTC time at which the last one ended, plus whatever `SkipAhead` added in between.
void PlayDriver::Launch(FunctionRef<void()> entry, Vector2Int screen) {
    if (_application) Quit();
    ApplicationSettings settings = TestSettings(_folder.Path());
    settings.Display = DisplayMode::Offscreen;
    settings.Sound = Sound;
    settings.VirtualFrameTime = FrameTime;
    settings.Width = screen.x;
    settings.Height = screen.y;
    _application.emplace(std::move(settings)).GetVirtualClock()->SetUtcNowMs(_utcAtLaunchMs);
    entry();
    Step();
}

void PlayDriver::LaunchScene(std::string_view address, Vector2Int screen) {
    Launch([&] { Scenes::SetActive(*Scenes::Load(address)); }, screen);
}

void PlayDriver::Quit() {
    // `Step` fails when a quit is already requested, so the event is sent and stepped only if the
    // game has not asked to quit by itself.
    if (!Application::Current().IsQuitRequested()) {
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
        Step();
    }
    if (!_application->IsQuitRequested()) Fail("The window was closed, but the game went on");
    // Read before the application is destroyed, because the next `Launch` starts its clock from
    // here.
    _utcAtLaunchMs = Clock::UtcNowMs();
    _application.reset();
}

void PlayDriver::Resize(Vector2Int screen) {
    Deref(Window::Current()).Resize(screen.x, screen.y);
    Step();
}

void PlayDriver::Step(int frames) {
    Application& application = Application::Current();
    for (int frame = 0; frame < frames; ++frame) {
        if (application.IsQuitRequested()) Fail("The game has quit");
        // Draws frames 0, 30, 60 and so on; the others run without drawing.
        application.SetDrawing(Time::FrameCount() % FramesPerDrawing == 0);
        const auto start = std::chrono::steady_clock::now();
        application.Step();
        const auto end = std::chrono::steady_clock::now();
        // Real time spent in the game's own step, unlike the virtual time the game sees; the
        // checks below are not counted.
        _longestFrame = std::max<std::chrono::duration<double>>(_longestFrame, end - start);
        _lastFrameEnd = end;
        // The exchange clears the flag, so one error fails one step and doesn't fail the next as
        // well.
        if (_errorWasLogged.exchange(false)) Fail("An error was logged");
        if (AfterEachFrame) AfterEachFrame();
    }
}

void PlayDriver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool PlayDriver::StepUntil(FunctionRef<bool()> condition, float patience) {
    // The condition is tested before the first frame and again after the last: with 2 frames of
    // patience it is asked up to 3 times, and with 0 just once.
    for (int framesLeft = FramesIn(patience); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void PlayDriver::WaitUntil(std::string_view what, FunctionRef<bool()> condition, float patience) {
    if (!StepUntil(condition, patience)) Fail(fmt::format("Waited {} s for {}", patience, what));
}

SceneObject& PlayDriver::WaitFor(std::string_view name, float patience) {
    if (!StepUntil([&] { return IsShown(name); }, patience)) {
        Fail(fmt::format("Waited {} s, but {}", patience, Look(name).Problems));
    }
    return *Look(name).Shown.front().first;
}

void PlayDriver::WaitUntilGone(std::string_view name, float patience) {
    // An object that still exists but can no longer be tapped counts as gone too.
    WaitUntil(fmt::format("\"{}\" to go", name), [&] { return !IsShown(name); }, patience);
}

// Moves the UTC clock without running a frame. With no game running, the time is added to the
// start of the next launch.
void PlayDriver::SkipAhead(std::chrono::seconds time) {
    const int64_t milliseconds = std::chrono::milliseconds(time).count();
    if (_application) _application->GetVirtualClock()->SetUtcNowMs(Clock::UtcNowMs() + milliseconds);
    else _utcAtLaunchMs += milliseconds;
}

SceneObject& PlayDriver::Find(std::string_view name) {
    std::vector<SceneObject*> named = ObjectsNamed(name);
    // Inactive objects of the same name don't count, but an active one need not be tappable,
    // unlike with `PointOf`.
    std::erase_if(named, [](const SceneObject* object) { return !object->IsActiveInHierarchy(); });
    if (named.size() != 1) Fail(fmt::format("{} active objects are named \"{}\"", named.size(), name));
    return *named.front();
}

// Each object of that name yields either a point to tap or the reason it has none, so a failed
// wait can tell what stood in the way.
PlayDriver::Sighting PlayDriver::Look(std::string_view name) {
    Sighting sighting;
    std::vector<std::string> problems;
    for (SceneObject* object : ObjectsNamed(name)) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(*object);
        if (tap.Point) sighting.Shown.emplace_back(object, *tap.Point);
        else problems.push_back(tap.Problem);
    }
    sighting.Problems =
        problems.empty() ? fmt::format("nothing is named \"{}\"", name) : Strings::Join(problems, "; ");
    return sighting;
}

bool PlayDriver::IsShown(std::string_view name) const {
    return !Look(name).Shown.empty();
}

Vector2 PlayDriver::PointOf(std::string_view name) {
    const auto [shown, problems] = Look(name);
    if (shown.empty()) Fail("It cannot be tapped: " + problems);
    // Two tappable matches are an error rather than a guess; a longer path in `name` tells them
    // apart.
    if (shown.size() > 1) {
        Fail(fmt::format("Both \"{}\" and \"{}\" could be meant", shown[0].first->Path(),
                         shown[1].first->Path()));
    }
    return shown.front().second;
}

void PlayDriver::TapAt(Vector2 point, float seconds) {
    InputSimulator::MouseMove(point);
    InputSimulator::MouseDown(point);
    Wait(seconds);
    InputSimulator::MouseUp(point);
    Step();
}

void PlayDriver::Drag(Vector2 from, Vector2 to, float seconds) {
    InputSimulator::MouseMove(from);
    InputSimulator::MouseDown(from);
    Step();
    // At least one move, so even a drag of no duration reaches `to` before the release. With 4
    // frames the pointer stops at 0.25, 0.5, 0.75 and 1 of the way.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputSimulator::MouseMove(
            Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    InputSimulator::MouseUp(to);
    Step();
}

void PlayDriver::PressKey(std::string_view key, float seconds) {
    InputSimulator::KeyDown(key);
    Wait(seconds);
    InputSimulator::KeyUp(key);
    // One more frame with the key up, so a press lasts `FramesIn(seconds)` + 1 frames in all.
    Step();
}

Bitmap PlayDriver::Screenshot(std::string_view name) {
    // Saved before the checks, so the picture is there to look at when they report something.
    Bitmap picture = SavePicture(name);
    for (const Text* text : UISystem::Instance().FindOverflowingTexts()) {
        ADD_FAILURE() << "The text of " << text->GetSceneObject().Path() << " does not fit in " << name;
    }
    for (const auto& scene : Scenes::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            for (Text* text : Game::FindUntranslatedTexts(*root))
                ADD_FAILURE() << text->GetSceneObject().Path() << " reads \"" << text->GetText() << "\" in "
                              << name;
            for (Button* button : Game::FindUnansweredButtons(*root))
                ADD_FAILURE() << button->GetSceneObject().Path() << " answers no tap in " << name;
            Game::ExpectFingerSizedControls(name, *root);
            Game::ExpectReadableTexts(name, *root);
        }
    }
    return picture;
}

void PlayDriver::ScreenshotOnEveryScreen(std::string_view name) {
    Screenshot(name);
    const Vector2Int usual{Screen::Width(), Screen::Height()};
    for (const Vector2Int& screen : {Vector2Int{1024, 768}, Vector2Int{2560, 1080}}) {
        Resize(screen);
        Wait(0.3f);
        Screenshot(fmt::format("{}_{}x{}", name, screen.x, screen.y));
    }
    // Later steps of the test go on at the size they started with.
    Resize(usual);
    Wait(0.3f);
}

double PlayDriver::EdgeBrightness(const Bitmap& picture) {
    // Only the top and bottom sixths count: at a height of 720, rows 0 to 119 and 600 to 719.
    // Under 6 rows the band is empty and the result is 0.
    const int band = picture.Height() / 6;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        if (y >= band && y < picture.Height() - band) continue;
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel pixel = picture.At(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0;
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// Compares the same screen with the veil on and off, and switches it back on afterwards. The edges
// must drop below half: 120 without the veil needs less than 60 with it. A screen that is black
// without it fails, as 0 is not less than 0.
void PlayDriver::ExpectDarkens(std::string_view veil) {
    SceneObject& object = Find(veil);
    Step();
    const double veiled = EdgeBrightness(Graphics::Instance().Screenshot());
    object.SetActive(false);
    Step();
    const double bare = EdgeBrightness(Graphics::Instance().Screenshot());
    object.SetActive(true);
    Step();
    EXPECT_LT(veiled, bare * 0.5) << veil << " leaves the screen behind it " << veiled << " against " << bare;
}

// Never returns, and callers rely on it: `Find`, `WaitFor` and `PointOf` take the first match
// straight after their check.
void PlayDriver::Fail(std::string_view problem) {
    const std::string picture = "failures/" + CurrentTestName();
    Log::Guarded([&] { SavePicture(picture); });
    throw PlayError(fmt::format("{} (at {:.2f} s; see screenshots/{}.png)", problem, Time::Now(), picture));
}

} // namespace Saltwake::Play
