/*
 * Sets up the loops, their clocks, manual physics and input, and the render features, and ties the
 * teardown to the end of the scenes.
 */
#include "Shell/Game/GameRuntime.h"

#include "Base/Log.h"
#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RenderFeatures.h"

namespace Saltwake::Game::GameRuntime {
namespace {

void Shutdown() {
    // Services go first, while the loops and the asset manager are still there for their
    // destruction.
    Log::Guarded([] { Locator::UnregisterAll(/*destroy=*/true); });
    EngineLoopManager::Shutdown();
    AssetManager::Shutdown();
    FuncUtil::Reset();
}

} // namespace

void Start() {
    Application::Current().ScenesDestroyed.Add(&Shutdown);
    Loops::Initialize();
    // This pass reaches only the loops that exist by now; whatever CustomLoops::Initialize adds
    // comes later and is not covered.
    for (int loop = 0; loop < EngineLoopManager::LoopsCount(); ++loop) {
        EngineLoopManager::GetEngineLoop(loop).SetLoopTime(New<LoopTime>());
    }
    CustomLoops::Initialize();
    Physics::SetSteppedManually(true);
    Input::SetManualUpdate(true);
    InstallRenderFeatures();
}

} // namespace Saltwake::Game::GameRuntime
