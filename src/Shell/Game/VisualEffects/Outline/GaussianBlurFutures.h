#pragma once

#include "Base/Color.h"
#include "Shell/Game/Futures/Tweens/TweenFuture.h"

namespace Saltwake::Game {

class GaussianStrokeComponent;

/// A tween of an outline between two looks. It cancels itself when the outline is gone; cancelled, it leaves
/// the outline as it is.
class GaussianBlurFutureBase : public TweenFuture {
public:
    /// From the look that the outline has now.
    GaussianBlurFutureBase(GaussianStrokeComponent* outline, Color to, float powerTo, float time,
                           int loop = DefaultLoop);
    GaussianBlurFutureBase(GaussianStrokeComponent* outline, Color from, Color to, float powerFrom,
                           float powerTo, float time, int loop = DefaultLoop);

protected:
    void OnRun() override;
    /// 0 is the first look and 1 exactly the second.
    void Mix(float share);
    /// The share of the second look at this progress.
    virtual float ShareAt(float t) const = 0;

private:
    void Apply(float t) final;
    void OnTimeUp() final;
    void OnComplete() final;

    Weak<GaussianStrokeComponent> _outline;
    Color _from;
    Color _to;
    float _powerFrom;
    float _powerTo;
};

/// Moves an outline's colour and power to a target.
class GaussianBlurFuture final : public GaussianBlurFutureBase {
public:
    using GaussianBlurFutureBase::GaussianBlurFutureBase;

private:
    void OnRun() override;
    float ShareAt(float t) const override { return t; }
};

/// Moves them to a target in half of its time, and back in the other half.
class GaussianBlurBlinkFuture final : public GaussianBlurFutureBase {
public:
    using GaussianBlurFutureBase::GaussianBlurFutureBase;

private:
    float ShareAt(float t) const override { return t < 0.5f ? 2 * t : 2 - 2 * t; }
};

} // namespace Saltwake::Game
