#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"

namespace Saltwake::Zelmo {

FutureBehaviour::FutureBehaviour() : _transit(New<ControlLoopTransit>()) {
    DropTransitAtTheEnd();
}

void FutureBehaviour::LoopOn(int loop, Action action, bool callNow) {
    _transit->LoopOn(loop, std::move(action), callNow);
}

void FutureBehaviour::LoopOff(int loop) {
    _transit->LoopOff(loop);
}

void FutureBehaviour::Pause() {
    _transit->Pause();
    OnPause();
}

void FutureBehaviour::Play() {
    _transit->Play();
    OnPlay();
}

void FutureBehaviour::Drop() {
    _transit->Drop();
}

void FutureBehaviour::ReUse() {
    // As for any future, one that has not ended stays as it is: reviving its transit would pause it.
    if (!HasEnded()) return;
    Future::ReUse();
    _transit->SetAlive();
    DropTransitAtTheEnd();
}

bool FutureBehaviour::IsStranded() const {
    return _transit->IsStranded();
}

void FutureBehaviour::DropTransitAtTheEnd() {
    AddListenerOnFinalize({_transit, &ControlLoopTransit::Drop});
}

} // namespace Saltwake::Zelmo
