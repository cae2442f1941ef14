#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

/// Where a camera is and how much it sees.
struct CameraPose {
    Vector3 Position;
    float Roll = 0;
    /// Half the visible height, in world units.
    float OrthographicSize = 0;
};

/// A shot that the real camera can take. It draws nothing: a CameraRig shows the enabled one of the
/// highest priority. A CameraConfiner and a CameraNoise on the same object refine it.
class VirtualCamera final : public Component {
public:
    /// Among equals, the one that was last enabled or given its priority wins.
    int Priority() const { return _priority; }
    void SetPriority(int priority);

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// The object that it moves its own after, or null. It jumps to its first target and glides to later
    /// ones.
    SceneObject* Follow() const { return _follow; }
    void SetFollow(SceneObject* target);

    /// Puts the camera there, at its own depth; from there it follows as usual.
    void ForcePosition(Vector2 position);
    /// Makes the next update catch up with the target at once.
    void CancelDamping() { _isTrailing = false; }

    /// Follows, confines and shakes. The rig does this for every enabled camera.
    void UpdatePose(float deltaTime);
    /// The outcome of the last update.
    const CameraPose& Pose() const { return _pose; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pursue(float deltaTime);

    int _priority = 10;
    float _orthographicSize = 5.625f;
    /// How far it may zoom out to keep a target group in view.
    float _maxOrthographicSize = 0;
    Weak<SceneObject> _follow;
    Vector2 _offset;
    /// Seconds to make up 99% of a lag, for each axis.
    Vector2 _damping;
    /// How far the target may stray to each side before the camera moves.
    Vector2 _deadZone;

    bool _isTrailing = false;
    float _zoomOut = 0;
    CameraPose _pose;
};

} // namespace Saltwake::Engine
