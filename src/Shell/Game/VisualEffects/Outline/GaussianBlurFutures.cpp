/*
 * Tweens the colour and power of an outline by turning progress into a share of the second look
 * and mixing the two looks by it. The outline is held weakly and checked at each step, so a tween
 * that outlives it cancels itself.
 */
#include "Shell/Game/VisualEffects/Outline/GaussianBlurFutures.h"

#include "Base/Numbers.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"

namespace Saltwake::Game {

GaussianBlurFutureBase::GaussianBlurFutureBase(GaussianStrokeComponent* outline, Color to, float powerTo,
                                               float time, int loop)
    : GaussianBlurFutureBase(outline, outline ? outline->BlurColor : to, to,
                             outline ? static_cast<float>(outline->BlurPower) : powerTo, powerTo, time,
                             loop) {}

GaussianBlurFutureBase::GaussianBlurFutureBase(GaussianStrokeComponent* outline, Color from, Color to,
                                               float powerFrom, float powerTo, float time, int loop)
    : TweenFuture(time, loop), _outline(outline), _from(from), _to(to), _powerFrom(powerFrom),
      _powerTo(powerTo) {}

void GaussianBlurFutureBase::OnRun() {
    if (_outline) StartTicking();
    else Cancel();
}

void GaussianBlurFutureBase::Mix(float share) {
    if (!_outline) return;
    _outline->BlurColor = share == 1 ? _to : Math::Lerp(_from, _to, share);
    // The power is whole, so fractions are cut: from 2 to 5, a share of 0.5 gives 3.5 and sets 3.
    // At share 1 the target is taken as it is, since a mix rounded to just under 5 would be cut to
    // 4.
    _outline->BlurPower = Numbers::Truncate(share == 1 ? _powerTo : Math::Lerp(_powerFrom, _powerTo, share));
}

void GaussianBlurFutureBase::Apply(float t) {
    if (_outline) Mix(ShareAt(t));
    else Cancel();
}

void GaussianBlurFutureBase::OnTimeUp() {
    if (_outline) Complete();
    else Cancel();
}

void GaussianBlurFutureBase::OnComplete() {
    // Ends on the share at full progress, not simply on the target: 1 for a plain move, but 2 - 2
    // * 1 = 0 for a blink, which is back at its first look.
    if (IsDone()) Mix(ShareAt(1));
}

void GaussianBlurFuture::OnRun() {
    // Shows the first look at once, without waiting for the first tick.
    Mix(0);
    GaussianBlurFutureBase::OnRun();
}

} // namespace Saltwake::Game
