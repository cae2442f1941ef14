#pragma once

#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::Zelmo {

class ControlLoopTransit;

/// The base of a future that a loop drives. Its OnRun joins a loop and plays; it leaves every loop when it
/// ends, and is abandoned by a restart that comes first.
class FutureBehaviour : public Future {
public:
    void LoopOn(int loop, Action action, bool callNow = false);
    void LoopOff(int loop);

    /// It starts paused.
    virtual void Pause();
    virtual void Play();

    /// Leaves the loops for good without ending the future.
    void Drop();

    void ReUse() override;
    bool IsStranded() const override;

protected:
    FutureBehaviour();

    virtual void OnPause() {}
    virtual void OnPlay() {}

private:
    void DropTransitAtTheEnd();

    Ref<ControlLoopTransit> _transit;
};

} // namespace Saltwake::Zelmo
