#pragma once

#include "Base/Enum.h"

namespace Saltwake::Models {

/// The kinds of effect, as an entry's "type" names them. `Soaring` is reserved: no effect is of that kind.
enum class EffectType {
    SpawnEmitter,
    StaminaByDamage,
    AddStaminaConsumption,
    StaminaConsumptionMult,
    SOT,
    RestoreStamina,
    AddManaByHit,
    ManaByHitMult,
    NoDamage,
    Marker,
    ThornDamageMult,
    Damage,
    AddDamage,
    DamageMult,
    DecreaseStatusDurationMult,
    IncreaseApplyStatus,
    DamageByStatusMult,
    CriticalDamage,
    CriticalChance,
    CriticalDamageMult,
    CriticalChanceMult,
    Resist,
    ResistMult,
    DOTPoison,
    DOTBurning,
    DOTBleeding,
    DOTMarker,
    DOT,
    Vampiric,
    Resurrection,
    Healing,
    MaxHealth,
    AddMaxHealth,
    HOT,
    EnergyShield,
    Impulse,
    Stun,
    Invisibility,
    Experience,
    Soaring,
    AddState,
    DoubleJump
};
SALTWAKE_ENUM_NAMES(EffectType, SpawnEmitter, StaminaByDamage, AddStaminaConsumption, StaminaConsumptionMult,
                    SOT, RestoreStamina, AddManaByHit, ManaByHitMult, NoDamage, Marker, ThornDamageMult,
                    Damage, AddDamage, DamageMult, DecreaseStatusDurationMult, IncreaseApplyStatus,
                    DamageByStatusMult, CriticalDamage, CriticalChance, CriticalDamageMult,
                    CriticalChanceMult, Resist, ResistMult, DOTPoison, DOTBurning, DOTBleeding, DOTMarker,
                    DOT, Vampiric, Resurrection, Healing, MaxHealth, AddMaxHealth, HOT, EnergyShield, Impulse,
                    Stun, Invisibility, Experience, Soaring, AddState, DoubleJump)

constexpr size_t EffectTypeCount = static_cast<size_t>(EffectType::DoubleJump) + 1;

/// A calculator bears the name of the kind that it holds. `Experience` and `Soaring` have none.
using EffectCalculatorType = EffectType;

/// What a marker effect says about its bearer.
enum class MarkerEffectTag {
    Undefined,
    Slide,
    Block,
    Parry,
    ShieldBash,
    GadgetSkill,
    GolemSkill,
    GoblinSkill,
    WolfSkill,
    Duelist,
    PathfinderSkill,
    CastAttack,
    ArmorPiercing,
    StunImmunity,
    CriticalWeaknessRange100,
    CriticalWeaknessMelee100
};
SALTWAKE_ENUM_NAMES(MarkerEffectTag, Undefined, Slide, Block, Parry, ShieldBash, GadgetSkill, GolemSkill,
                    GoblinSkill, WolfSkill, Duelist, PathfinderSkill, CastAttack, ArmorPiercing, StunImmunity,
                    CriticalWeaknessRange100, CriticalWeaknessMelee100)

} // namespace Saltwake::Models
