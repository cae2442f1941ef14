#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Saltwake::Zelmo {

/// A droppable object with per-frame work: at most one action in each loop.
///
///     LoopOn(Loops::Update, {this, &Gull::Fly});
///
/// A loop keeps its behaviours alive until they leave it or are dropped. A restart takes them off the loop
/// without either: such a behaviour has to LoopOff before it can join that loop again.
class LoopBehaviour : public DroppableObjectBase {
public:
    LoopBehaviour();

    /// Has `action` called in each pass of the loop, after those of the behaviours that joined earlier. From
    /// inside a pass of that loop, `callNow` asks for a first call at the end of this very pass.
    void LoopOn(int loop, Action action, bool callNow = false);

    /// The action is not called again, not even later in the pass under way.
    void LoopOff(int loop);
    void LoopOffAll();

    /// While false no action is called, but the behaviour keeps its places in the loops.
    bool CallActions() const { return _callActions; }
    void SetCallActions(bool callActions) {
        if (std::exchange(_callActions, callActions) != callActions) TellLoops();
    }

    /// The `callNow` of the latest LoopOn, whichever loop that was for.
    bool CallWhenAdded() const { return _callWhenAdded; }

    /// Whether a restart has taken it off a loop that it has not left since.
    bool IsStranded() const;

    void SetAlive() override;

protected:
    void OnDrop() override;

private:
    friend class EngineLoop;

    struct Slot {
        Action action;
        uint32_t order = 0;
        bool isTaken = false;

        bool IsStranded() const { return isTaken && !action; }
    };

    const Action& GetAction(int loop) const { return At(_slots, loop).action; }
    uint32_t GetOrder(int loop) const { return At(_slots, loop).order; }
    void SetOrder(int loop, uint32_t order) { At(_slots, loop).order = order; }

    /// The action will never be called again, and mostly holds this behaviour or its owner.
    void Strand(int loop) { At(_slots, loop).action = nullptr; }

    /// Lets the loops that it is in know whether it calls its actions.
    void TellLoops() const;

    // First, so that it lies beside the base's `_alive`: a loop's walk reads both of every awake member.
    bool _callActions = true;
    bool _callWhenAdded = false;
    /// One for each loop, made at full length with the behaviour and never resized: the loops' walks
    /// keep pointers to the slots' actions.
    std::vector<Slot> _slots;
};

/// A loop behaviour to hold as a member, for an object that cannot derive from one.
class LoopTransit final : public LoopBehaviour {};

} // namespace Saltwake::Zelmo
