#pragma once

#include "Engine/Animation/Easing.h"
#include "Shell/Game/Common/GUI/AnySceneObject.h"
#include "Shell/Game/Futures/Tweens/TweenFuture.h"

namespace Saltwake::Game {

/// Eases a vector of a scene object. Done, it leaves exactly the end value; cancelled, it stays where it is.
class TransformTweenFuture : public TweenFuture {
protected:
    TransformTweenFuture(AnySceneObject target, Vector3 start, Vector3 end, Ease ease, float time, int loop);

    virtual void Set(SceneObject& target, Vector3 value) const = 0;

    /// Puts the object at the start.
    void OnRun() override;
    void OnComplete() override;
    void Apply(float t) override;

    Weak<SceneObject> _target;
    Vector3 _start;

private:
    Vector3 _end;
    Ease _ease;
};

/// Leaves the scale alone until its first tick. Without `from`, it starts from the scale at the time it is
/// run.
class ScaleTransformFuture final : public TransformTweenFuture {
public:
    ScaleTransformFuture(AnySceneObject target, Vector3 from, Vector3 to, float time, Ease ease,
                         int loop = DefaultLoop);
    ScaleTransformFuture(AnySceneObject target, Vector3 to, float time, Ease ease, int loop = DefaultLoop);

private:
    void OnRun() override;
    void Set(SceneObject& target, Vector3 value) const override;

    bool _startsFromCurrent = false;
};

// Without `start`, a move starts from where the object is when the future is made.

class TranslateLocalPositionFuture final : public TransformTweenFuture {
public:
    TranslateLocalPositionFuture(AnySceneObject target, Vector3 start, Vector3 end, Ease ease, float time,
                                 int loop = DefaultLoop);
    TranslateLocalPositionFuture(AnySceneObject target, Vector3 end, Ease ease, float time,
                                 int loop = DefaultLoop);

private:
    void Set(SceneObject& target, Vector3 value) const override;
};

class TranslatePositionFuture final : public TransformTweenFuture {
public:
    TranslatePositionFuture(AnySceneObject target, Vector3 start, Vector3 end, Ease ease, float time,
                            int loop = DefaultLoop);
    TranslatePositionFuture(AnySceneObject target, Vector3 end, Ease ease, float time,
                            int loop = DefaultLoop);

private:
    void Set(SceneObject& target, Vector3 value) const override;
};

/// Takes a Vector3 as well, and ignores its z.
class TranslateAnchoredPositionFuture final : public TransformTweenFuture {
public:
    TranslateAnchoredPositionFuture(AnySceneObject target, Vector2 start, Vector2 end, Ease ease, float time,
                                    int loop = DefaultLoop);
    TranslateAnchoredPositionFuture(AnySceneObject target, Vector2 end, Ease ease, float time,
                                    int loop = DefaultLoop);

private:
    void Set(SceneObject& target, Vector3 value) const override;
};

} // namespace Saltwake::Game
