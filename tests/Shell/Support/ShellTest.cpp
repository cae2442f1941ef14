/*
 * Readies an application for game code and lets a test wait for it by stepping frames. The
 * constructor and a relaunch share the same preparation, so a test finds the same state after
 * either. All waiting goes through one loop that steps until a condition holds or the time is up.
 */
#include "tests/Shell/Support/ShellTest.h"

#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/GameRuntime.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Loops/FrameDriver.h"
#include "Shell/Game/Registration.h"

namespace Saltwake::Game {

ShellTest::ShellTest(DisplayMode display, SoundMode sound) : EngineTest(display, sound) {
    Prepare();
}

void ShellTest::Relaunch() {
    Start(Settings());
    Prepare();
}

void ShellTest::Prepare() {
    RegisterGameComponents();
    GameRuntime::Start();
    // Comes before the first Await, which gets its future done by stepping frames.
    SceneObject::Create("FrameDriver")->AddComponent<FrameDriver>();
    Scenes::CreateEmpty("Constants");
    Await(AssetManager::Initialize());
    Preload(AudioMixerGroups::MixerAddress);
    Await(Locale::LoadLocale("en"));
    GlobalState::SetCrucialInitialized(true);
    GlobalState::SetInitialized(true);
}

void ShellTest::Await(const Ref<IFuture>& future, float timeoutSeconds) {
    // A future that someone has already started is only waited for.
    if (!future->IsRun()) future->Run();
    StepUntil([&] { return future->HasEnded(); }, timeoutSeconds);
}

void ShellTest::StepUntil(FunctionRef<bool()> condition, float timeoutSeconds) {
    const double deadline = Time::PreciseNow() + timeoutSeconds;
    // A condition that already holds takes no step. The deadline is checked between steps, so a
    // long step is not cut short.
    while (!condition()) {
        if (Time::PreciseNow() > deadline) throw InvalidOperationError("The test waited in vain");
        Step();
    }
}

void ShellTest::Preload(std::string_view address) {
    Await(AssetManager::LoadAsset(address));
}

void ShellTest::RestartLoops() {
    // The order matters: a new session is made only where the old one is marked as destroyed.
    EngineLoopManager::MarkLocalSessionAsDestroyed();
    EngineLoopManager::CreateNewLocalSessionIfDestroyed();
}

} // namespace Saltwake::Game
