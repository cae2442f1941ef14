#pragma once

#include "World/Game.World/FsmActions/FsmCharacterAction.h"

#include <vector>

namespace Saltwake::Models {
class Enemy;
struct EffectDescription;
} // namespace Saltwake::Models

/// Abilities that are neither a move nor a blow: summoning, a raised shield, a stun sat out, a totem's
/// support, and a character's own end.
namespace Saltwake::World {

/// Plays the bool "a" and calls up enemies of the paths "p" at the summon points, until "c" of them live. It
/// summons at most once in "t" seconds.
class FsmSummonAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_summon_";
    static constexpr std::string_view SummonPointFormat = "SPoint{0}";
    static constexpr int MostSummonPoints = 6;
    static constexpr int LargestOrder = 32000;

    explicit FsmSummonAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}
    void ForgetDead();
    void Summon();
    void SummonOne(std::vector<Weak<SceneObject>>& points);

    /// Spreads the draw orders of all summoned characters.
    static int& GlobalOrdering();

    const int _animationHash;
    const std::vector<std::string> _paths;
    const int _count;
    const float _cooldown;
    // These live as long as the summoner's machine.
    float _ts = 0;
    std::vector<Ref<Enemy>> _summons;
    std::vector<Weak<SceneObject>> _summonPoints;
    bool _pointsFound = false;
};

/// Raises the shield colliders with stun immunity for at least "t" seconds, then lowers them with the chance
/// "p" every 0.1 s.
class FsmShieldBlockAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_shieldblock_";
    static constexpr std::string_view EffectPath = "effects.stunImmunity";

    explicit FsmShieldBlockAction(const RawNode& node)
        : FsmCharacterAction(node), _time(node.GetFloat("t")), _chance(node.GetFloat("p")) {}

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const float _time;
    const float _chance;
    float _elapsedTime = 0;
    const EffectDescription* _immunity = nullptr;
};

/// Holds the state for as long as the character is stunned, and finishes on the first tick after its stun
/// ends: a longer stun keeps it down longer, a resisted one for less.
class FsmWaitStunAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_waitstun_";

    explicit FsmWaitStunAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}
    bool IsStunned() const;
};

/// Fires every emitter of a totem at each other living character within "r" of it.
class FsmTotemSupportAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_totemsuppor_";

    explicit FsmTotemSupportAction(const RawNode& node)
        : FsmCharacterAction(node), _radius(node.GetFloat("r")) {}

private:
    void OnEnter() override { FindActors(); }
    void OnTick() override;
    void OnFinish() override {}

    const float _radius;
};

/// Switches the hit colliders: group 0 on with "e", every group off without.
class FsmEnableHitColliderGroupAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_collidergroup_";

    explicit FsmEnableHitColliderGroupAction(const RawNode& node)
        : FsmCharacterAction(node), _enable(node.GetBool("e")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const bool _enable;
};

/// Kills the character by its own hand, so that it drops nothing.
class FsmSuicideAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_suicide_";

    explicit FsmSuicideAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
};

} // namespace Saltwake::World
