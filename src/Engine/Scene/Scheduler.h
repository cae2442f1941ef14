#pragma once

#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

/// The engine's lists of who is to be started, called each frame and destroyed. Components and
/// scene objects enter and leave them by themselves; `Application` runs them.
class Scheduler {
public:
    static void Join(Component& component);
    static void Leave(Component& component);
    /// A member asleep keeps its place in the hook's list, but is not called until it is woken. Does
    /// nothing for a component that is not in the list; one that joins again is awake.
    static void SetAwake(Component& component, Hook hook, bool awake);
    static void DestroyAtFrameEnd(Component& component);
    static void DestroyAtFrameEnd(SceneObject& object);

    /// Starts the components enabled since the last call, and those that they enable in turn.
    static void RunStarts();
    /// Calls one frame hook, in the order in which the components were enabled.
    static void Run(Hook hook);
    static void RunDestruction();
    static void Clear();

private:
    static void JoinFrameHooks(Component& component);
    static void CloseGaps(int hook);
};

} // namespace Saltwake::Engine
