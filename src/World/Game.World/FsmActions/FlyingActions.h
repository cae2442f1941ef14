#pragma once

#include "Engine/Animation/Curve.h"
#include "World/Game.World/FsmActions/FsmCharacterAction.h"

/// Flyers ignore the ground: these actions smooth their position towards a moving point each tick.
namespace Saltwake::World {

class FlyingEnemyController;

/// What the flying actions share: the smoothed move and the test for a hero who has vanished.
class FsmFlyActionBase : public FsmCharacterAction {
protected:
    using FsmCharacterAction::FsmCharacterAction;

    /// A critically damped step of the position towards the target, over the engine's frame time.
    void SmoothMove(Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed) const;
    /// Leaves by "LostTarget" when the hero is invisible and that exit is mapped.
    bool LeaveIfTargetLost();
};

/// Closes in on the hero's aim point at up to "ms". It never ends by itself.
class FsmFlyApproachToPlayerAction final : public FsmFlyActionBase {
public:
    static constexpr std::string_view Id = "_flytoplayer_";

    explicit FsmFlyApproachToPlayerAction(const RawNode& node)
        : FsmFlyActionBase(node), _maxSpeed(node.GetFloat("ms")) {}

private:
    void OnEnter() override { FindActors(); }
    void OnTick() override;
    void OnFinish() override {}

    const float _maxSpeed;
    /// Kept from run to run.
    Vector2 _previousSpeed;
};

/// Keeps "d" away from the hero on the side where it is; nearer, it coasts on its controller.
class FsmFlyLinearPursuitAction final : public FsmFlyActionBase {
public:
    static constexpr std::string_view Id = "_linearpursuitplayer_";
    static constexpr std::string_view LostTarget = "LostTarget";

    explicit FsmFlyLinearPursuitAction(const RawNode& node);

private:
    void OnEnter() override { FindActors(); }
    void OnTick() override;
    void OnFinish() override;

    const float _maxSpeed;
    const float _distance;
    const float _smoothTime;
    const float _sqrDistance;
    Vector2 _previousVelocity;
    bool _stopped = false;
};

/// Circles the hero on a radius that breathes between "minR" and "maxR" every "rt" seconds.
class FsmFlyPursuitAction final : public FsmFlyActionBase {
public:
    static constexpr std::string_view Id = "_pursuitplayer_";
    static constexpr std::string_view LostTarget = "LostTarget";

    explicit FsmFlyPursuitAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}
    float Radius() const;

    const float _minRadius;
    const float _maxRadius;
    const float _rotationSpeed;
    const float _maxSpeed;
    const float _radiusTime;
    // These four survive from run to run.
    Vector2 _previousSpeed;
    bool _isRotationStarted = false;
    bool _isOnApproach = true;
    Vector2 _previousDirection;
    float _rotationDirection = 1;
    float _clampedRotationSpeed = 0;
    Curve _curve;
    float _random = 0;
};

/// After "wt" seconds dashes "al" units along the line to where the hero's aim point was on entry.
class FsmFlyThruPlayerAction final : public FsmFlyActionBase {
public:
    static constexpr std::string_view Id = "_flythruplayer_";

    explicit FsmFlyThruPlayerAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const float _maxSpeed;
    const float _waitTime;
    const float _smoothTime;
    const float _length;
    Vector2 _previousSpeed;
    Vector2 _attackDistance;
    Vector2 _targetPosition;
    float _timeElapsed = 0;
    bool _lock = false;
};

/// Once "t" has passed, leaves by "InAttackSector" on a chance of 1 in 24 per tick while the flyer is above
/// the hero between "mina" and "maxa" degrees of elevation.
class FsmFlyStopWhenInSectorAction final : public FsmFlyActionBase {
public:
    static constexpr std::string_view Id = "_flystopposition_";
    static constexpr std::string_view InAttackSector = "InAttackSector";

    explicit FsmFlyStopWhenInSectorAction(const RawNode& node);

private:
    void OnEnter() override { FindActors(); }
    void OnTick() override;
    void OnFinish() override { _timeElapsed = 0; }

    const float _minAngle;
    const float _maxAngle;
    const float _time;
    float _timeElapsed = 0;
};

/// Sets the flying controller's sway ("s").
class FsmFlySpinningAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_flyspinning_";

    explicit FsmFlySpinningAction(const RawNode& node)
        : FsmCharacterAction(node), _spinning(node.GetBool("s")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const bool _spinning;
};

} // namespace Saltwake::World
