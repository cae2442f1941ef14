/*
 * Moves a vector of a scene object from a start to an end value, one eased step per tick. The base
 * class runs the tween, and each subclass supplies Set, which writes the vector as scale, position
 * or anchored position. TweenFuture calls Apply while the progress is below 1; the end value is
 * written by OnComplete. The target is held weakly and checked before each write, so once it is
 * destroyed the time runs on without writes.
 */
#include "Shell/Game/Futures/Tweens/TransformTweens.h"

#include "Engine/UI/UIRect.h"

namespace Saltwake::Game {

TransformTweenFuture::TransformTweenFuture(AnySceneObject target, Vector3 start, Vector3 end, Ease ease,
                                           float time, int loop)
    : TweenFuture(time, loop), _target(&target.Require()), _start(start), _end(end), _ease(ease) {}

void TransformTweenFuture::OnRun() {
    // StartTicking asks for no tick in the current pass, so without this write the object would
    // keep its old value until the first Apply.
    if (_target) Set(*_target, _start);
    StartTicking();
}

void TransformTweenFuture::Apply(float t) {
    if (_target) Set(*_target, Eased(_ease, _start, _end, t));
}

void TransformTweenFuture::OnComplete() {
    // IsDone() keeps a cancelled tween from jumping to the end value. With a time of 0 the first
    // tick goes straight to OnTimeUp, so this is then the only write after the start.
    if (IsDone() && _target) Set(*_target, _end);
}

ScaleTransformFuture::ScaleTransformFuture(AnySceneObject target, Vector3 from, Vector3 to, float time,
                                           Ease ease, int loop)
    : TransformTweenFuture(target, from, to, ease, time, loop) {}

// The first `to` only fills the place of the start; OnRun replaces it with the current scale.
ScaleTransformFuture::ScaleTransformFuture(AnySceneObject target, Vector3 to, float time, Ease ease, int loop)
    : TransformTweenFuture(target, to, to, ease, time, loop), _startsFromCurrent(true) {}

void ScaleTransformFuture::OnRun() {
    // A time of 0 ends within this call: OnComplete writes the end scale, and no tick is waited
    // for.
    if (Duration() == 0) return Complete();
    // Made at scale 1 but run at scale 2, the tween goes from 2.
    if (_startsFromCurrent && _target) _start = _target->LocalScale();
    StartTicking();
}

void ScaleTransformFuture::Set(SceneObject& target, Vector3 value) const {
    target.SetLocalScale(value);
}

TranslateLocalPositionFuture::TranslateLocalPositionFuture(AnySceneObject target, Vector3 start, Vector3 end,
                                                           Ease ease, float time, int loop)
    : TransformTweenFuture(target, start, end, ease, time, loop) {}

// The start is read here, not in OnRun. If the object moves between making and running, OnRun puts
// it back at the position recorded here.
TranslateLocalPositionFuture::TranslateLocalPositionFuture(AnySceneObject target, Vector3 end, Ease ease,
                                                           float time, int loop)
    : TransformTweenFuture(target, target.Require().LocalPosition(), end, ease, time, loop) {}

void TranslateLocalPositionFuture::Set(SceneObject& target, Vector3 value) const {
    target.SetLocalPosition(value);
}

TranslatePositionFuture::TranslatePositionFuture(AnySceneObject target, Vector3 start, Vector3 end, Ease ease,
                                                 float time, int loop)
    : TransformTweenFuture(target, start, end, ease, time, loop) {}

TranslatePositionFuture::TranslatePositionFuture(AnySceneObject target, Vector3 end, Ease ease, float time,
                                                 int loop)
    : TransformTweenFuture(target, target.Require().Position(), end, ease, time, loop) {}

void TranslatePositionFuture::Set(SceneObject& target, Vector3 value) const {
    target.SetPosition(value);
}

// The points pass through the Vector3 base with a z of 0, which Set drops again.
TranslateAnchoredPositionFuture::TranslateAnchoredPositionFuture(AnySceneObject target, Vector2 start,
                                                                 Vector2 end, Ease ease, float time, int loop)
    : TransformTweenFuture(target, {start, 0}, {end, 0}, ease, time, loop) {}

TranslateAnchoredPositionFuture::TranslateAnchoredPositionFuture(AnySceneObject target, Vector2 end,
                                                                 Ease ease, float time, int loop)
    : TranslateAnchoredPositionFuture(target, UIRect::Of(target.Require()).AnchoredPosition(), end, ease,
                                      time, loop) {}

void TranslateAnchoredPositionFuture::Set(SceneObject& target, Vector3 value) const {
    UIRect::Of(target).SetAnchoredPosition({value.x, value.y});
}

} // namespace Saltwake::Game
