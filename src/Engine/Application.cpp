/*
 * Starts the engine, runs its frames in a fixed order of phases and takes it down again. Run
 * repeats and paces Step, which advances the time and then alternates hooks of the modules with
 * those of the components. Stop serves both the destructor and a start that failed halfway. Calls
 * to modules and components are guarded one by one, so that a failure in one does not keep the
 * others from their turn.
 */
#include "Engine/Application.h"

#include "Base/Log.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"

#include <thread>

namespace Saltwake::Engine {
namespace {

/// Most of a frame: loading is to be quick, but the loading screen is to keep moving.
constexpr std::chrono::milliseconds LoadingBudget{14};
constexpr float FirstFrameTime = 1.0f / 60;

Application* current = nullptr;

} // namespace

int Application::Main(ApplicationSettings settings, FunctionRef<void()> entry) {
    bool succeeded = false;
    Log::Guarded([&] {
        Application application(settings);
        entry();
        application.Run();
        // Reached only if the start, the entry and every frame got through, so an exception on the
        // way leaves the failure status.
        succeeded = !application.HasFailed();
    });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

Application& Application::Current() {
    if (!current) throw InvalidOperationError("No Application is running");
    return *current;
}

Application* Application::Find() {
    return current;
}

std::filesystem::path Application::BakedContentRoot() {
    // Goes up from the program to its folder and then to that folder's parent: /game/bin/run gives
    // /game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    if (current) throw InvalidOperationError("Another Application is still running");
    current = this;
    try {
        Start();
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was already started has to be
        // taken down here.
        Stop();
        throw;
    }
}

Application::~Application() {
    // Components hear of the quit first, then the subscribers of Quitting, both before Stop
    // destroys the scenes.
    TellComponents([](Component& component) { component.OnApplicationQuit(); });
    Log::Guarded([this] { Quitting(); });
    Quitting.Clear();
    Stop();
}

void Application::Start() {
    // The clock exists exactly when a frame time was set. SetVirtualFrameTime refuses to add one
    // later, so AdvanceTime may read the setting whenever there is a clock.
    if (_settings.VirtualFrameTime) _virtualClock.emplace();
    Time::Reset();
    Assets::Start();
    Assets::AddRoot(BakedContentRoot());
    for (const auto& root : _settings.ContentRoots) Assets::AddRoot(root);
    RegisterTemplateKinds();
    Layers::Load();
    Scenes::Start();
    AddEngineModules(_modules, _settings);
}

void Application::Stop() {
    Scenes::Stop();
    Log::Guarded([this] { ScenesDestroyed(); });
    ScenesDestroyed.Clear();
    ApplicationStaticBase::ResetAll();
    Operation::AbandonQueued();
    Assets::Stop();
    // What a module lets go of may need an earlier one, as a texture needs the window's context.
    Object::Collect();
    // Last in, first out, with a collection after each module, so that objects it releases go
    // while the earlier modules still stand.
    while (!_modules.empty()) {
        _modules.pop_back();
        Object::Collect();
    }
    // Cleared last, so that code run during the teardown can still reach the application.
    current = nullptr;
}

void Application::SetVirtualFrameTime(float seconds) {
    if (!_settings.VirtualFrameTime) throw InvalidOperationError("The clock is not virtual");
    _settings.VirtualFrameTime = seconds;
}

void Application::Step() {
    AdvanceTime();
    CallModules(&Module::OnEvents);
    // On the virtual clock, how far a frame gets must not depend on the machine's speed.
    Operation::RunQueued(_virtualClock ? std::nullopt : std::optional(LoadingBudget));

    Scheduler::RunStarts();
    // Runs as often as Time grants a step, which can be several times in one frame and not at all
    // in another.
    while (Time::NextFixedStep()) {
        Scheduler::Run(Hook::FixedStep);
        CallModules(&Module::OnFixedStep);
    }
    CallModules(&Module::OnBeforeUpdate);
    // Repeated between phases, so that starts left waiting by one phase are run before the next.
    Scheduler::RunStarts();
    Scheduler::Run(Hook::Update);
    CallModules(&Module::OnAnimate);
    Scheduler::RunStarts();
    Scheduler::Run(Hook::LateUpdate);
    CallModules(&Module::OnAfterLateUpdate);
    Scheduler::RunStarts();

    CallModules(&Module::OnLayout);
    if (_drawing) CallModules(&Module::OnRender);
    CallModules(&Module::OnGuiBegin);
    Scheduler::Run(Hook::Gui);
    CallModules(&Module::OnGuiEnd);
    if (_drawing) CallModules(&Module::OnPresent);

    // Destruction waits until the frame's other phases are over, and the collection comes last to
    // take in what destruction and OnFrameEnd let go of.
    Scheduler::RunDestruction();
    CallModules(&Module::OnFrameEnd);
    Object::Collect();
}

void Application::AdvanceTime() {
    if (_virtualClock) {
        _virtualClock->Advance(*_settings.VirtualFrameTime);
        return Time::BeginFrame(*_settings.VirtualFrameTime);
    }
    const double now = Clock::MonotonicSeconds();
    // Measured from start to start, so the time slept between frames counts as well. The first
    // frame has nothing to measure from.
    Time::BeginFrame(_lastFrameStart ? static_cast<float>(now - *_lastFrameStart) : FirstFrameTime);
    _lastFrameStart = now;
}

void Application::Run() {
    using std::chrono::steady_clock;
    steady_clock::time_point due = steady_clock::now();
    while (!_quitRequested) {
        Step();
        if (_virtualClock || _targetFrameRate <= 0) continue;
        // Counted from when the frame was due, so that oversleeping does not lower the rate; but a
        // slow frame is not made up for with a burst of quick ones.
        due = std::max(due + steady_clock::duration(std::chrono::seconds(1)) / _targetFrameRate,
                       steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::SetPaused(bool paused) {
    // Stores the new state and compares the old one, so a repeated report tells nobody.
    if (std::exchange(_paused, paused) == paused) return;
    TellComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    TellComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::CallModules(void (Module::*hook)()) {
    for (const auto& module : _modules) Log::Guarded([&] { (*module.*hook)(); });
}

void Application::TellComponents(FunctionRef<void(Component&)> tell) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        // Checked right before each call, because an earlier component's handler may have switched
        // this one's object off.
        if (component->GetSceneObject().IsActiveInHierarchy()) Log::Guarded([&] { tell(*component); });
    }
}

} // namespace Saltwake::Engine
