#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

#include <array>
#include <functional>
#include <unordered_set>

namespace Saltwake::Engine {
class Collider;
}
namespace Saltwake::Models {
class DestructibleObject;
class EquipItem;
class ICharacter;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct AnimationEventDescription;
struct EquipItemViewDescription;
struct EventSpawnEffectParams;

using AttackTimings = std::vector<AnimationEventDescription>;

/// What the four attacks share: the timed events of a swing and the emitters of a weapon's affixes.
class AttackStateBaseCommon {
public:
    // The messages of a melee hit, for its sparks and sounds.
    static constexpr std::string_view Hit = "Hit";
    static constexpr std::string_view HitCritical = "HitCritical";
    static constexpr std::string_view HitKill = "HitKill";

    /// Fires, in their order, the events that the animation has come to at `nt` and that have not fired yet:
    /// a hit with the key of its collider or emitter, or else a message to the character.
    static void CallByTimings(float nt, CharacterControllerBase& controller,
                              const AttackTimings& currentTimings,
                              const EquipItemViewDescription& currentWeaponViewDescription,
                              const std::function<void(const std::string&)>& onAttack);
    static void SendSfxEvent(CharacterView& character, Ref<EventSpawnEffectParams> param, bool isDead,
                             bool isCritical);
    /// Fires the emitters that the weapon's affixes add to an attack, from `parentEmitter` if there is one
    /// and else from where the character is aimed at.
    static void TrySpawnEmitterAffix(EquipItem& equipItem, CharacterView& character,
                                     std::optional<Vector3> parentEmitter);
};

/// Shared by the attacks of the ground and of the air.
class AttackStateCommonBase : public HeroControllerFsmState {
public:
    using HeroControllerFsmState::HeroControllerFsmState;

    /// The flag of the weapon's kind, which the animator reads.
    virtual int AnimHash() const = 0;
    /// Only with a weapon that is ready, and the stamina that it costs.
    void TryToEnableState() override;

protected:
    /// The hit moment of an event with this key.
    virtual void OnAttack(const std::string& strValue) = 0;
    virtual void SpawnEmitterAffix() {}

    /// Null when the hero holds none.
    EquipItem* Weapon() const;
    /// Of the animation that plays, not wrapped.
    float NormalizedTime() const;
    void StartTimings(std::string_view key);
    void CallTimings(float nt);
    /// Once a swing, at nt above 0.4.
    void TrySpawnAffixOnce(float nt);
    HorizontalDirection Facing() const { return View().GetDirection(); }
    float FacingX() const { return Facing() == HorizontalDirection::Left ? -1.f : 1.f; }
    void ClearMitigation();
    /// Damages each destructible object that the collider touches, once a swing.
    void DamageDestructibles(const Collider& weaponCollider, EquipItem& weapon);
    /// The hit of a melee swing, with the facing y of its push and the strength of its place in a combo.
    /// With shields, a target that faces the hero and whose shield the swing touched blocks it.
    void StrikeEnemies(const Collider& weaponCollider, EquipItem& weapon, uint32_t enemyMask, float mod,
                       float directionY, bool withShields, bool shakes);

    bool _nextAttack = false;
    const EquipItemViewDescription* _currentWeaponViewDescription = nullptr;
    const AttackTimings* _currentTimings = nullptr;
    std::unordered_set<const ICharacter*> mitigation;
    std::unordered_set<const DestructibleObject*> destructibleMitigation;
    bool _oncePerAttack = false;

private:
    std::vector<CharacterView*> _shielded;
};

/// A combo of up to three swings on the ground, or as many shots.
class AttackStateBase : public AttackStateCommonBase {
public:
    static constexpr int ComboLength = 3;
    /// A new entry within this many seconds of the last swing's start swings no more.
    static constexpr float ComboRestartTime = 0.5f;

    AttackStateBase(int name, HeroController& controller, bool enabled, const RawNode& settings);

    int GetAttackNum() const { return _nextAttackNum % ComboLength; }
    int GetAttackBoolHash() const { return attacksQueue[GetAttackNum()]; }

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformPowerAttack() override;
    void PerformMovement() override;

protected:
    void Attack();
    void SwitchToIdleOrRun();

private:
    std::array<float, ComboLength> _attackShiftVelocity{};
    int _currentAttackHash = 0;
    const std::array<int, ComboLength> attacksQueue{AnimationHash::Attack1, AnimationHash::Attack2,
                                                    AnimationHash::Attack3};
    float _lastAttackTime = -ComboRestartTime - 1;
    int _nextAttackNum = 0;
};

/// One swing or shot in the air, which never chains.
class AttackStateJumpBase : public AttackStateCommonBase {
public:
    /// The index of "speed" for the swing in the air.
    static constexpr int AirSpeedIdx = 3;

    AttackStateJumpBase(int name, HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformPowerAttack() override;

protected:
    void Attack();
};

class MeleeAttackState final : public AttackStateBase {
public:
    static constexpr int Name = HeroStateNames::MeleeAttack;

    MeleeAttackState(HeroController& controller, bool enabled, const RawNode& settings);

    int AnimHash() const override;
    /// Whether a shield meets the swing: the two face each other and the collider is the shield.
    static bool IsShieldUsed(HorizontalDirection selfDirection, HorizontalDirection targetDirection,
                             const Collider& collider);

private:
    void OnAttack(const std::string& strValue) override;
    void SpawnEmitterAffix() override;
};

class MeleeJumpAttackState final : public AttackStateJumpBase {
public:
    static constexpr int Name = HeroStateNames::MeleeJumpAttack;

    MeleeJumpAttackState(HeroController& controller, bool enabled, const RawNode& settings);

    int AnimHash() const override;

private:
    void OnAttack(const std::string& strValue) override;
    void SpawnEmitterAffix() override;
};

class RangeAttackState final : public AttackStateBase {
public:
    static constexpr int Name = HeroStateNames::RangeAttack;

    RangeAttackState(HeroController& controller, bool enabled, const RawNode& settings);

    int AnimHash() const override;

private:
    void OnAttack(const std::string& strValue) override;
};

class RangeJumpAttackState final : public AttackStateJumpBase {
public:
    static constexpr int Name = HeroStateNames::RangeJumpAttack;

    RangeJumpAttackState(HeroController& controller, bool enabled, const RawNode& settings);

    int AnimHash() const override;

private:
    void OnAttack(const std::string& strValue) override;
};

/// Fires the weapon's emitter for a shot, with the weapon's affixes.
void FireWeaponShot(CharacterView& hero, EquipItem& weapon, const std::string& emitterKey, int index,
                    HorizontalDirection facing);

} // namespace Saltwake::World
