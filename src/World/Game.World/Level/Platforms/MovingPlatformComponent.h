#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Animator;
class BoxCollider;
class Collider;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class WorldLevelData;

/// A platform that shuttles between two points. Stepping onto it at rest gives one ride to the other point;
/// the hero has to step off and on again for the next. A button at either end calls it to that end.
class MovingPlatformComponent final : public Component {
public:
    bool IsMoving() const { return _isMoving; }
    /// At the first point, or on the way there.
    bool InFirstPosition() const { return _inFirstPosition; }

    void MoveTo(bool toPos1);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Move(float dt);
    bool HeroStandsOn() const;

    bool _initInPos1 = true;
    Vector2 _pos1;
    Vector2 _pos2;
    Weak<Collider> _buttonPos1;
    Weak<Collider> _buttonPos2;
    float _maxSpeed = 5;

    bool _isMoving = false;
    bool _inFirstPosition = true;
    float _distance = 0;
    float _minSpeed = 1;
    float _currentSpeed = 0;
    Vector3 _dir;
    Vector3 _endPoint;
    bool _accelerate = false;
    Ref<WorldLevelData> _worldLevelData;
    Weak<BoxCollider> _collider;
    bool _lockMoving = false;
};

/// Calls a moving platform to its end once the player has stood on it for a moment.
class MovingPlatformButtonComponent final : public Component {
public:
    static constexpr float PressTime = 0.2f;

    void Setup(bool pos1, MovingPlatformComponent& movingPlatform);

    void OnCreate() override;
    void OnFixedStep() override;

private:
    bool _pos1 = false;
    Weak<MovingPlatformComponent> _movingPlatform;
    Weak<Collider> _collider;
    float _eta = 0;
};

/// A platform that its animator shows and hides by the flag "On": in a steady rhythm, or, pressed by the
/// hero's weight, for a while and then back.
class SwitchablePlatformComponent final : public Component {
public:
    static constexpr float PressDistance = 5;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFixedStep() override;

private:
    bool IsPressed();

    float _timeOffset = 0;
    float _timeOn = 2;
    float _timeOff = 2;
    bool _pressOnly = false;

    float _timeOnElapsed = -1;
    float _timeOffElapsed = -1;
    Weak<Animator> _animator;
    Weak<BoxCollider> _collider;
    Ref<WorldLevelData> _worldLevelData;
};

} // namespace Saltwake::World
