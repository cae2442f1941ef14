/*
 * Adds up the time of the chosen loop and hands it to Apply as progress, then calls OnTimeUp once
 * the time is used up.
 */
#include "Shell/Game/Futures/Tweens/TweenFuture.h"

#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

namespace Saltwake::Game {

TweenFuture::TweenFuture(float time, int loop)
    : _time(time), _loop(loop == DefaultLoop ? Loops::Update : loop),
      _loopTime(EngineLoopManager::GetLoopTime(_loop)) {}

void TweenFuture::StartTicking(bool callNow) {
    _elapsed = 0;
    LoopOn(_loop, {this, &TweenFuture::Tick}, callNow);
    Play();
}

void TweenFuture::Tick() {
    _elapsed += DeltaTime();
    // Comparing first keeps a time of 0 away from the division.
    if (_elapsed >= _time) OnTimeUp();
    else Apply(_elapsed / _time);
}

} // namespace Saltwake::Game
