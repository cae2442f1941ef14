#include "App/Bootstrap/Bootstrap.h"

#include "App/Bootstrap/AuthPart.h"
#include "App/Bootstrap/NewVersionCheck.h"
#include "App/Bootstrap/ReloadablePart.h"
#include "App/Bootstrap/Restart.h"
#include "App/Bootstrap/StaticPart.h"
#include "App/Bootstrap/Steps.h"
#include "App/Bootstrap/Wiring.h"
#include "App/Game.Start/StartSection.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Application.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/PlatformError.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/GameRuntime.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Bootstrap {
namespace {

constexpr std::string_view SplashContent = "Scenes/Splash";
/// The name of the scene that SplashContent loads.
constexpr std::string_view SplashSceneName = "Splash";
constexpr int AssetsKeptLoaded = 256;
constexpr int PhoneFrameRate = 60;

/// The asset manager only logs a failed load, and the start-up would wait for the asset for ever.
void RequireLoaded(std::string_view address) {
    if (AssetManager::IsAssetLoaded(address)) return;
    throw ContentError(fmt::format("The game cannot start without \"{}\"", address));
}

/// What it takes to tell the player anything at all.
Routine CrucialPart() {
    BuildInfo::Load();
    Config::Load(BuildInfo::BuildType());

    AssetManager::SetUnloadLimitTo(AssetsKeptLoaded);
    AssetManager::SetLogPrefix("#Asset#");
    co_yield AssetManager::Initialize();
    co_yield AssetManager::LoadAsset(AudioMixerGroups::MixerAddress)->Run();
    RequireLoaded(AudioMixerGroups::MixerAddress);
    co_yield AssetManager::LoadAsset(SplashContent, /*scene=*/true)->Run();
    RequireLoaded(SplashContent);
    co_yield Locale::Initialize()->Run();
    GlobalState::SetCrucialInitialized(true);
}

/// Two copies of the game on one data folder would each save over what the other did: the later one says so
/// and ends before it touches a file there.
Routine SoleCopy() {
    const std::filesystem::path folder = Folders::Data();
    bool sole = true;
    try {
        sole = Files::ClaimFolder(folder);
    } catch (const PlatformError& error) {
        // A file system that keeps no locks, as some network ones do, cannot tell of another copy, and must
        // not keep this one from playing.
        Log::Warning("Another copy of the game on the same files would go unnoticed: {}", error.what());
    }
    if (sole) co_return;
    co_yield Notify(MessageType::AlreadyRunning);
    throw InvalidOperationError(
        fmt::format("Another copy of the game is running with the files in \"{}\"", folder.string()));
}

Routine InitializationCoroutine() {
    co_yield RunStep(CrucialPart());
    co_yield New<WaitSceneFuture>(std::string(SplashSceneName))->Run();
    StartSection::ActivateSpecialCamera(true);
    co_yield RunStep(SoleCopy());
    co_yield RunStep(NewVersionCheck());
    co_yield RunStep(AuthPart());
    co_yield RunStep(StaticPart());
    if (Config::BotMode()) co_return;
    co_yield RunStep(ReloadablePartCoroutine());
    GlobalState::SetInitialized(true);
}

/// Elsewhere than on a phone the engine's own rate and size stay, and its frames go on in the background.
void ApplyDisplaySettings(Window& window) {
    window.KeepScreenAwake();
    window.SetVerticalSync(false);
    if (!Device::IsPhone()) return;
    Application::Current().SetTargetFrameRate(PhoneFrameRate);
    const Vector2Int resolution = PhoneResolution({Screen::Width(), Screen::Height()});
    window.Resize(resolution.x, resolution.y);
    window.EnterFullScreen();
}

void Start() {
    GameRuntime::Start();
    if (Window* window = Window::Current()) ApplyDisplaySettings(*window);
    GlobalState::SetInitialized(false);
    RunStep(InitializationCoroutine());
}

void InitBootstrap() {
    GEvent::Attach(GlobalEvents::Restart, &Restart, nullptr, /*global=*/true);
    Start();
}

} // namespace

void Launch() {
    RegisterComponents();
    PlayerSettings::SetPreferenceWriter(&Preferences::SetString);
    Scenes::SetActive(*Scenes::Load(EnumName(SectionName::Start)));
    InitBootstrap();
}

Vector2Int PhoneResolution(Vector2Int screen) {
    constexpr double Scale = 0.75;
    return {Numbers::RoundToEven(screen.x * Scale), Numbers::RoundToEven(screen.y * Scale)};
}

} // namespace Saltwake::Bootstrap
