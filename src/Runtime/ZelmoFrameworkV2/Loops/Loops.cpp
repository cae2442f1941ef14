/*
 * Adds the base loops to the empty registry and answers LTime from the clock of the current loop.
 */
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

namespace Saltwake::Zelmo {

void Loops::Initialize() {
    if (EngineLoopManager::LoopsCount() != 0) {
        throw InvalidOperationError("The base loops must be the first loops");
    }
    // Relies on the constants running from 0 to 4 without a gap, since a loop's number is the
    // count of loops before it.
    for (int loop = Timer; loop <= GUI; ++loop) {
        EngineLoopManager::AddNewEngineLoop(nullptr);
    }
}

float LTime::DeltaTime() {
    return EngineLoopManager::GetCurrentLoopTime()->DeltaTime();
}

float LTime::FixedDeltaTime() {
    return EngineLoopManager::GetCurrentLoopTime()->FixedDeltaTime();
}

float LTime::CustomTimeScale() {
    return EngineLoopManager::GetCurrentLoopTime()->CustomTimeScale();
}

void LTime::SetCustomTimeScale(float scale) {
    EngineLoopManager::GetCurrentLoopTime()->SetCustomTimeScale(scale);
}

} // namespace Saltwake::Zelmo
