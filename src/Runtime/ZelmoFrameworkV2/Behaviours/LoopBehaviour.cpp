/*
 * Keeps one slot for each engine loop, in step with that loop's own lists. LoopOn queues the
 * behaviour and fills its slot, LoopOff asks for its removal and empties the slot, and the loop
 * applies both during its passes. Dropping stops all calls first and then empties every slot.
 */
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"

#include "Base/Lists.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

#include <algorithm>

namespace Saltwake::Zelmo {

LoopBehaviour::LoopBehaviour() : _slots(static_cast<size_t>(EngineLoopManager::LoopsCount())) {
    if (_slots.empty()) {
        throw InvalidOperationError("Something went wrong. Maybe ctor had called before system initialized");
    }
}

void LoopBehaviour::LoopOn(int loop, Action action, bool callNow) {
    if (!Alive()) throw InvalidOperationError("It is Dead");
    if (!action) throw ArgumentError("There is no action to call");
    Slot& slot = At(_slots, loop);
    if (slot.isTaken) throw InvalidOperationError("The loop is already registered");

    _callWhenAdded = callNow;
    // Throws when a restart has ended the session, so it comes before the slot is marked as taken.
    EngineLoopManager::GetEngineLoop(loop).AddToLast(*this);
    slot.action = std::move(action);
    slot.isTaken = true;
}

void LoopBehaviour::LoopOff(int loop) {
    Slot& slot = At(_slots, loop);
    if (!slot.isTaken) return;

    // The new session does not know a stranded behaviour, so only the slot is left to clear.
    if (!slot.IsStranded()) EngineLoopManager::GetEngineLoop(loop).Remove(*this);
    // A walk under way skips an empty action, so this works before the queued removal does.
    slot.action = nullptr;
    slot.isTaken = false;
}

void LoopBehaviour::LoopOffAll() {
    for (int loop = 0; loop < Saltwake::CountOf(_slots); ++loop) LoopOff(loop);
}

bool LoopBehaviour::IsStranded() const {
    return std::ranges::any_of(_slots, &Slot::IsStranded);
}

void LoopBehaviour::SetAlive() {
    DroppableObjectBase::SetAlive();
    SetCallActions(true);
}

void LoopBehaviour::OnDrop() {
    SetCallActions(false);
    LoopOffAll();
}

void LoopBehaviour::TellLoops() const {
    for (int loop = 0; loop < Saltwake::CountOf(_slots); ++loop) {
        // A stranded slot's loop has forgotten it.
        if (_slots[static_cast<size_t>(loop)].action)
            EngineLoopManager::GetEngineLoop(loop).SetAwake(*this, _callActions);
    }
}

} // namespace Saltwake::Zelmo
