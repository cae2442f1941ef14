#pragma once

#include "World/Game.World/FsmActions/FsmCharacterAction.h"

namespace Saltwake::Engine {
class RigidBody;
}

/// Walking enemies and townsfolk: up to the hero, away from it, to where it was seen, a random stretch, a
/// stroll, and turning.
namespace Saltwake::World {

/// Runs up to the hero and stops within "d" ("x": along x only) at "s" units a second.
class FsmGoToPlayerAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_gotoplayer_";
    static constexpr std::string_view Reached = "Reached";

    explicit FsmGoToPlayerAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    bool IsNear(const CharacterView& hero) const;

    const float _distance;
    const float _speed;
    const bool _onlyX;
    bool _runEnd = false;
};

/// Backs away from the hero until it is "d" away, playing the bool "a"; with "f" it keeps facing the hero.
class FsmGoFromPlayerAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_gofromplayer_";
    static constexpr std::string_view Reached = "Reached";

    explicit FsmGoFromPlayerAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    bool IsNear(const CharacterView& hero) const;

    const std::string _animation;
    const int _animationHash;
    const float _distance;
    const float _speed;
    const bool _onlyX;
    const bool _faceHero;
};

/// Runs to where the hero was, following it for the first "t" seconds; with "x" at its own height.
class FsmGoToLastSeenPlayerPositionAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_gotolastplayerpos_";
    static constexpr std::string_view PositionReached = "PositionReached";

    explicit FsmGoToLastSeenPlayerPositionAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void TakeTarget();

    const float _speed;
    const bool _keepHeight;
    const float _followTime;
    bool _runEnd = false;
    Vector3 _lastPlayerPosition;
    float _elapsedTime = 0;
};

/// Walks, or with "r" runs, a random distance between "f" and "t" the way it faces.
class FsmMoveRandomAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_moverandom_";
    static constexpr std::string_view StopMoving = "StopMoving";

    explicit FsmMoveRandomAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const float _from;
    const float _to;
    const float _speed;
    const bool _run;
    float _time = 0;
    HorizontalDirection _direction = HorizontalDirection::Right;
    int _movingAnimation = 0;
};

/// Strolls a townsperson, who is no world character, a random stretch to either side at "sp".
class FsmNpcWalkingAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_npcwalk_";
    static constexpr std::string_view CantWalk = "CantWalk";

    explicit FsmNpcWalkingAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    /// Leaves by "CantWalk" and gives false when the way is blocked.
    bool CheckWay();

    const float _speed;
    Weak<SceneObject> _transform;
    Weak<RigidBody> _rigidBody;
    bool _lookedUp = false;
    bool _walking = false;
    float _walkEndX = 0;
    float _direction = 1;
    float _checkTime = 0;
};

/// Faces the hero; with "cc" it turns again every 0.2 s.
class FsmTurnToPlayerAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_turntoplayer_";

    explicit FsmTurnToPlayerAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
    void Turn();
};

class FsmTurnRandomAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_turnrandom_";

    explicit FsmTurnRandomAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
};

/// Switches the character's gravity on ("g") or off.
class FsmSetGravityAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_setgravity_";

    explicit FsmSetGravityAction(const RawNode& node)
        : FsmCharacterAction(node), _gravity(node.GetBool("g")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const bool _gravity;
};

} // namespace Saltwake::World
