#pragma once

#include "World/Game.World/FsmActions/FsmCharacterAction.h"

namespace Saltwake::Models {
class EffectCalculator;
class EquipItem;
} // namespace Saltwake::Models

/// Checks that let a graph branch: each leaves by the exit that names its outcome.
namespace Saltwake::World {

/// Compares the distance to the floor with "d".
class FsmCheckDistanceToGroundAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkd2ground_";
    static constexpr std::string_view MoreThan = ">";
    static constexpr std::string_view LessThen = "<";
    static constexpr std::string_view Equal = "=";

    explicit FsmCheckDistanceToGroundAction(const RawNode& node)
        : FsmCheckAction(node), _distance(node.GetFloat("d")) {}

private:
    bool Check() override;

    const float _distance;
};

/// Compares the number of effects in the calculator "calc" with "c".
class FsmCheckEffectsCountAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkeffscount_";
    static constexpr std::string_view MoreThan = ">";
    static constexpr std::string_view LessThen = "<";
    static constexpr std::string_view Equal = "=";

    explicit FsmCheckEffectsCountAction(const RawNode& node);

private:
    void OnEnter() override;
    bool Check() override;

    const std::string _calculator;
    const int _count;
    Ref<EffectCalculator> _found;
};

/// Whether there is ground a unit ahead, or behind with "b".
class FsmCheckEndOfGroundAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkendground_";
    static constexpr std::string_view IsGround = "IsGround";
    static constexpr std::string_view IsGroundEnd = "IsGroundEnd";

    explicit FsmCheckEndOfGroundAction(const RawNode& node)
        : FsmCheckAction(node), _behind(node.GetBool("b")) {}

private:
    bool Check() override;

    const bool _behind;
};

/// Whether the character has at least the share "v" of its health.
class FsmCheckEnemyHealthAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkenemyhealth_";
    static constexpr std::string_view IsMore = "IsMore";
    static constexpr std::string_view IsLess = "IsLess";

    explicit FsmCheckEnemyHealthAction(const RawNode& node)
        : FsmCheckAction(node), _value(node.GetFloat("v")) {}

private:
    bool Check() override;

    const float _value;
};

/// Whether the item "i" is ready, the hero within the angle "a" and at the distance "d"; with "u" it is used.
class FsmCheckItemReadyAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkskillitem_";
    static constexpr std::string_view Ready = "ItemReady";
    static constexpr std::string_view NotReady = "ItemNotReady";

    explicit FsmCheckItemReadyAction(const RawNode& node);

private:
    void OnEnter() override;
    bool Check() override;
    bool Holds() const;

    const std::string _item;
    const int _angle;
    const bool _use;
    const float _distance;
    const bool _onlyX;
    const bool _atLeast;
    Ref<EquipItem> _found;
};

/// Whether the ground stands "d" ahead, or behind with "b".
class FsmCheckObstacleAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkobstacle_";
    static constexpr std::string_view HasObstacle = "HasObstacle";
    static constexpr std::string_view NoObstacle = "NoObstacle";

    explicit FsmCheckObstacleAction(const RawNode& node)
        : FsmCheckAction(node), _behind(node.GetBool("b")), _distance(node.GetFloat("d")) {}

private:
    bool Check() override;

    const bool _behind;
    const float _distance;
};

/// Whether the hero is attacking this character: with "f" face to face, and from afar or within "d".
class FsmCheckPlayerAttackingAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkplayerattacking_";
    static constexpr std::string_view IsAttack = "IsAttack";
    static constexpr std::string_view IsNotAttack = "IsNotAttack";

    explicit FsmCheckPlayerAttackingAction(const RawNode& node)
        : FsmCheckAction(node), _faceToFace(node.GetBool("f")), _distance(node.GetFloat("d")) {}

private:
    void OnEnter() override;
    bool Check() override;

    const bool _faceToFace;
    const float _distance;
    Ref<EquipItem> _heroWeapon;
};

/// Whether the living hero is within "d" ("x": along x only; "y" raises the point looked at).
class FsmCheckPlayerNearAction final : public FsmCheckAction {
public:
    static constexpr std::string_view Id = "_checkplayernear_";
    static constexpr std::string_view IsNear = "IsNear";
    static constexpr std::string_view IsFar = "IsFar";

    explicit FsmCheckPlayerNearAction(const RawNode& node)
        : FsmCheckAction(node), _distance(node.GetFloat("d")), _onlyX(node.GetBool("x")),
          _raise(node.GetFloat("y")) {}

private:
    bool Check() override;

    const float _distance;
    const bool _onlyX;
    const float _raise;
};

/// Whether the character sees the hero in its circle or boxes, by a free line of sight. It looks every 0.2 s.
class FsmCheckPlayerObservedAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_checkplayerobserved_";
    static constexpr std::string_view Observed = "Observed";
    static constexpr std::string_view NotObserved = "NotObserved";

    explicit FsmCheckPlayerObservedAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnFinish() override {}
    void Test();
    bool IsObserved() const;
    bool IsLineFree(Vector2 from, Vector2 to) const;

    const bool _seeThroughWalls;
    const bool _seeThroughPlatforms;
    const bool _forwardBox;
    const bool _backwardBox;
    const bool _circle;
    const Vector2 _forwardSize;
    const Vector2 _backwardSize;
    const float _circleSize;
};

/// Turns to the side with the longer safe way, the farther from the hero; it stays until its state is left.
class FsmChooseSafeDirectionAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_choosesafedir_";
    static constexpr std::string_view IsForward = "IsForward";
    static constexpr std::string_view IsBackward = "IsBackward";

    explicit FsmChooseSafeDirectionAction(const RawNode& node)
        : FsmCharacterAction(node), _distance(node.GetFloat("d")), _measureWalls(node.GetBool("c", true)),
          _measureFloor(node.GetBool("f", true)) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
    float SafeLength(Vector2 start, Vector2 side) const;

    const float _distance;
    const bool _measureWalls;
    const bool _measureFloor;
};

/// Whether a living ally ("a") or foe of the character stands within "r" of it; it looks on every tick.
class FsmCheckFactionMembersNearAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_checkenemiesnear_";
    static constexpr std::string_view IsNear = "IsNear";
    static constexpr std::string_view IsFar = "IsFar";

    explicit FsmCheckFactionMembersNearAction(const RawNode& node)
        : FsmCharacterAction(node), _radius(node.GetFloat("r")), _allies(node.GetBool("a")) {}

private:
    void OnEnter() override { FindActors(); }
    void OnTick() override;
    void OnFinish() override {}

    const float _radius;
    const bool _allies;
};

} // namespace Saltwake::World
