#pragma once

#include "Base/Delegate.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"

#include <cstdint>

namespace Saltwake::Zelmo {
class EngineLoop;
}

/// The numbered frame loops of the process. One driver executes them in an order of its own; everything else
/// joins them with LoopBehaviour::LoopOn. Main thread only, apart from Sync.
namespace Saltwake::Zelmo::EngineLoopManager {

/// Returns the new loop's number. All loops are added at start-up, before the first behaviour is made.
int AddNewEngineLoop(Ref<ILoopTime> loopTime);
int LoopsCount();
EngineLoop& GetEngineLoop(int loop);

/// Empty for a loop that has none.
const Ref<ILoopTime>& GetLoopTime(int loop);
const Ref<ILoopTime>& GetCurrentLoopTime();

/// The loop whose pass was started last.
int CurrentLoop();
void SetCurrentLoop(int loop);

uint32_t FrameNum();
void SetFrameNum(uint32_t frame);
void IncrementFrameNum();

/// The driver says here what the engine's clock shows, ahead of the passes of each engine callback.
void SetEngineTime(float deltaTime, float fixedDeltaTime);

/// One pass of a loop. What a behaviour throws ends the pass and reaches the caller; the loop stays usable.
void Execute(int loop, bool fillLoopTime = true);

/// Runs `action` on the main thread at the start of the loop's next pass. Callable from any thread.
void Sync(int loop, Action action);

/// The two halves of a restart. The first ends the local GEvent subscriptions and stops every loop; the
/// second gives the loops empty sessions, which forgets their behaviours without dropping them.
void MarkLocalSessionAsDestroyed();
void CreateNewLocalSessionIfDestroyed();

/// Removes every loop and GEvent subscription and abandons every running future. For the end of the
/// application, outside any pass and after the worker threads have stopped.
void Shutdown();

} // namespace Saltwake::Zelmo::EngineLoopManager
