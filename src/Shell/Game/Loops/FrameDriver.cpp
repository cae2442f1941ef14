/*
 * Turns the engine's callbacks into passes over fixed lists of loops. Each callback hands its
 * lists to RunLoops, which sets the engine time and then executes the loops one by one. The order
 * within a list is the order of execution, so moving a number changes what a loop sees of the
 * others' work.
 */
#include "Shell/Game/Loops/FrameDriver.h"

#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "Shell/Game/Loops/CustomLoops.h"

namespace Saltwake::Game {
namespace {

void RunLoops(std::initializer_list<int> loops) {
    EngineLoopManager::SetEngineTime(Time::DeltaTime(), Time::FixedDeltaTime());
    // Each loop has a guard of its own, so a failure ends that loop's pass and not the list.
    for (const int loop : loops) Log::Guarded([loop] { EngineLoopManager::Execute(loop); });
}

void RunProjectiles() {
    RunLoops({CustomLoops::PlayerProjectiles, CustomLoops::NpcProjectiles});
}

} // namespace

void FrameDriver::OnFixedStep() {
    // Projectiles run once per fixed step here, or once per frame in OnUpdate just before the
    // manual physics step, but never in both.
    if (!Physics::IsSteppedManually()) RunProjectiles();
    RunLoops({Loops::FixedUpdate});
}

void FrameDriver::OnUpdate() {
    if (GlobalState::Initialized()) WaitForInitializationComponent::Process();
    if (Physics::IsSteppedManually()) {
        RunProjectiles();
        Physics::Step(Time::DeltaTime());
    }
    RunLoops({CustomLoops::PreInputSystem});
    // PreInputSystem runs before the input is refreshed, and the loops below run after it.
    Input::Update();
    RunLoops({Loops::Timer, CustomLoops::Comix, CustomLoops::RootMotion, CustomLoops::Environment,
              CustomLoops::PhysicObject, CustomLoops::Player, CustomLoops::Npc, CustomLoops::AnimatorUpdate,
              CustomLoops::ParallaxMoving, CustomLoops::Surfaces, Loops::Update});
}

void FrameDriver::OnLateUpdate() {
    RunLoops({CustomLoops::CameraUpdate, CustomLoops::PostCameraUpdate, CustomLoops::Parallax,
              Loops::LateUpdate, CustomLoops::ServerCommunication});
    // Raised after the last late loop, so the loops of OnLateUpdate all run under one frame
    // number.
    EngineLoopManager::IncrementFrameNum();
}

void FrameDriver::OnGui() {
    RunLoops({Loops::GUI});
}

} // namespace Saltwake::Game
