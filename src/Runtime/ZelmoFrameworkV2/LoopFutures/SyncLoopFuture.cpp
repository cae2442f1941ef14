/*
 * Queues its completion as a synced action of a loop and remembers the loop's session number, so
 * that a restart can be noticed.
 */
#include "Runtime/ZelmoFrameworkV2/LoopFutures/SyncLoopFuture.h"

#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

namespace Saltwake::Zelmo {

Ref<SyncLoopFuture> SyncLoopFuture::Initialize(int loop) {
    _loop = loop;
    return this;
}

bool SyncLoopFuture::IsStranded() const {
    // A restart raises the loop's number, say from 3 to 4, and the queued action never runs.
    return IsRun() && !HasEnded() &&
           EngineLoopManager::GetEngineLoop(_loop).SessionNumber() != _sessionNumber;
}

void SyncLoopFuture::OnRun() {
    EngineLoop& loop = EngineLoopManager::GetEngineLoop(_loop);
    _sessionNumber = loop.SessionNumber();
    loop.SyncAction({this, &SyncLoopFuture::OnSynced});
}

} // namespace Saltwake::Zelmo
