/*
 * Adds the game's loops to EngineLoopManager in the order of their numbers, which only fit if
 * exactly RootMotion loops exist beforehand.
 */
#include "Shell/Game/Loops/CustomLoops.h"

#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

namespace Saltwake::Game::CustomLoops {

void Initialize() {
    if (EngineLoopManager::LoopsCount() != RootMotion) {
        throw InvalidOperationError("The game's loops must be created straight after the base loops");
    }
    // Loops 5 to 20 get a time each; Gizmo, 21, gets null.
    for (int loop = RootMotion; loop < Gizmo; ++loop) EngineLoopManager::AddNewEngineLoop(New<LoopTime>());
    EngineLoopManager::AddNewEngineLoop(nullptr);
}

} // namespace Saltwake::Game::CustomLoops
