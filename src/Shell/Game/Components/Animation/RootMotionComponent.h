#pragma once

#include "Base/Math.h"
#include "Engine/Animation/Clip.h"
#include "Shell/Game/Components/LoopingComponent.h"

namespace Saltwake::Game {

/// Moves a character's root along an offset that the clips of the animator on its object animate, between
/// their events "StartRootMotion" and "StopRootMotion". The offset is mirrored with the object's parent.
class RootMotionComponent final : public LoopingComponent, public IClipEventListener {
public:
    bool HasRootMotion() const { return _hasRootMotion; }
    void StartRootMotion();
    void StopRootMotion() { _hasRootMotion = false; }
    /// Moves the anchor of the motion under way.
    void SetOffsetToStartPosition(Vector3 offset) { _startPosition += offset; }

    void OnClipEvent(std::string_view name) override;
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void Move();

    Weak<SceneObject> _root;
    Vector2 _position;
    /// For states that play backward.
    Vector2 _reversePosition;
    Vector3 _startPosition;
    bool _reverse = false;
    bool _hasRootMotion = false;
};

} // namespace Saltwake::Game
