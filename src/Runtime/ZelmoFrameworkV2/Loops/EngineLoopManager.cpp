/*
 * Keeps the numbered loops in one registry and runs their passes. The driver stores the engine's
 * times with SetEngineTime; Execute then makes a loop current, copies those times into its clock
 * if it has one, and calls its behaviours, which can read the clock through GetCurrentLoopTime. A
 * restart calls MarkLocalSessionAsDestroyed before CreateNewLocalSessionIfDestroyed, and Shutdown
 * runs both before it empties the registry.
 */
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace Saltwake::Zelmo {
namespace {

// `current` is either null or the loop numbered `currentLoop`, so whatever changes the number must
// also clear the pointer.
struct Registry {
    // Held by pointer, so that a loop keeps its address, and `current` stays valid, when adding
    // another makes the vector grow.
    std::vector<std::unique_ptr<EngineLoop>> loops;
    int currentLoop = 0;
    /// The loop of that number, kept for the clocks that every frame reads; null until it is looked up.
    EngineLoop* current = nullptr;
    uint32_t frameNum = 0;
    float deltaTime = 0;
    float fixedDeltaTime = 0;
};

// Never destroyed: what the loops still hold at exit must not be released among the static destructors.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

/// Apart, so that the lookup that every frame makes hundreds of times builds no message on its way.
[[noreturn, gnu::noinline]] void ThrowNoLoop(int loop) {
    throw OutOfRangeError("There is no loop " + std::to_string(loop));
}

} // namespace

// The number is the loop's index in the registry: the first loop added after the five base loops
// gets 5.
int EngineLoopManager::AddNewEngineLoop(Ref<ILoopTime> loopTime) {
    const int number = LoopsCount();
    TheRegistry().loops.push_back(std::make_unique<EngineLoop>(number, std::move(loopTime)));
    return number;
}

int EngineLoopManager::LoopsCount() {
    return static_cast<int>(TheRegistry().loops.size());
}

EngineLoop& EngineLoopManager::GetEngineLoop(int loop) {
    const auto& loops = TheRegistry().loops;
    if (loop < 0 || static_cast<size_t>(loop) >= loops.size()) ThrowNoLoop(loop);
    return *loops[static_cast<size_t>(loop)];
}

const Ref<ILoopTime>& EngineLoopManager::GetLoopTime(int loop) {
    return GetEngineLoop(loop).GetLoopTime();
}

const Ref<ILoopTime>& EngineLoopManager::GetCurrentLoopTime() {
    Registry& registry = TheRegistry();
    if (!registry.current) registry.current = &GetEngineLoop(registry.currentLoop);
    return registry.current->GetLoopTime();
}

int EngineLoopManager::CurrentLoop() {
    return TheRegistry().currentLoop;
}

// The number is not checked here: one that is out of range throws at the next GetCurrentLoopTime.
void EngineLoopManager::SetCurrentLoop(int loop) {
    TheRegistry().currentLoop = loop;
    TheRegistry().current = nullptr;
}

uint32_t EngineLoopManager::FrameNum() {
    return TheRegistry().frameNum;
}

void EngineLoopManager::SetFrameNum(uint32_t frame) {
    TheRegistry().frameNum = frame;
}

void EngineLoopManager::IncrementFrameNum() {
    ++TheRegistry().frameNum;
}

void EngineLoopManager::SetEngineTime(float deltaTime, float fixedDeltaTime) {
    TheRegistry().deltaTime = deltaTime;
    TheRegistry().fixedDeltaTime = fixedDeltaTime;
}

void EngineLoopManager::Execute(int loop, bool fillLoopTime) {
    Registry& registry = TheRegistry();
    registry.currentLoop = loop;
    // Cleared before the checks below, so that a throw from them cannot leave the new number
    // paired with the previous loop.
    registry.current = nullptr;
    if (registry.loops.empty()) {
        throw InvalidOperationError("Loops are not adjusted. Use Loops.Setup()");
    }
    EngineLoop& engineLoop = GetEngineLoop(loop);
    registry.current = &engineLoop;
    // With `fillLoopTime` off, the clock keeps the times last written to it.
    if (const auto& time = engineLoop.GetLoopTime(); time && fillLoopTime) {
        time->SetDeltaTime(registry.deltaTime);
        time->SetFixedDeltaTime(registry.fixedDeltaTime);
    }
    engineLoop.CallAllBehaviours();
}

// Reads the list of loops without a lock, so it relies on the loops being added at start-up and on
// Shutdown coming after the worker threads have stopped.
void EngineLoopManager::Sync(int loop, Action action) {
    GetEngineLoop(loop).SyncAction(std::move(action));
}

void EngineLoopManager::MarkLocalSessionAsDestroyed() {
    GEvent::DetachFromLocalSubscriptions();
    for (const auto& loop : TheRegistry().loops) {
        loop->MarkLocalSessionAsDestroyed();
    }
}

void EngineLoopManager::CreateNewLocalSessionIfDestroyed() {
    for (const auto& loop : TheRegistry().loops) {
        loop->CreateNewLocalSessionIfDestroyed();
    }
}

// The registry is reset last, because that destroys the loops, which the steps before it still
// walk. It also sets the numbers back to zero, so the next loop added would be loop 0 again.
void EngineLoopManager::Shutdown() {
    MarkLocalSessionAsDestroyed();
    CreateNewLocalSessionIfDestroyed();
    Future::AbandonAll();
    GEvent::DetachAll();
    TheRegistry() = {};
}

} // namespace Saltwake::Zelmo
