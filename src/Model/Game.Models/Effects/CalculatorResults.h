/*
 * Defines the typed questions that are put to a character's calculators. A constructor fixes which
 * calculator is asked, and the asker may narrow the question by source, damage type, status or
 * tag. The calculator receives the result as its base type, casts it to the concrete struct and
 * writes the answer into it, where the asker reads it. A struct must therefore be paired with the
 * calculator type that expects it, because a wrong pair would break that cast.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Model/Game.Models/Characters/DamageData.h"
#include "Model/Game.Models/Effects/EffectType.h"

#include <optional>
#include <string>
#include <vector>

namespace Saltwake::Models {

/// The one source of effects that a question is about; none for all of them.
using EffectSource = std::optional<std::string>;

/// A question to a character's calculators, and the place where the answer is written. Results are plain
/// values: make one for each question, or keep one. `Reset` clears the answer and leaves the question.
struct CalculatorResultBase {
    virtual ~CalculatorResultBase() = default;
    // Does nothing by default. Results that keep this version use one field both as input and as
    // answer, so the asker has to set that field again before each use.
    virtual void Reset() {}

    /// Empty when the question is about all sources.
    std::string_view SourceName() const { return Source ? std::string_view(*Source) : std::string_view(); }

    // Being const, it also rules out assigning one result to another. A kept result is reused by
    // changing its other fields.
    const EffectCalculatorType Calculator;
    // No value and an empty string mean the same to `SourceName`: all sources. The view it returns
    // points into this string, so it must not be held while `Source` changes.
    EffectSource Source;

protected:
    // Protected because a bare base has no field for an answer.
    explicit CalculatorResultBase(EffectCalculatorType calculator, EffectSource source = {})
        : Calculator(calculator), Source(std::move(source)) {}
    // Protected so that outside code cannot copy through a base reference, which would cut off the
    // derived fields.
    CalculatorResultBase(const CalculatorResultBase&) = default;
};

// Attack

struct AddDamageCalculatorResult final : CalculatorResultBase {
    explicit AddDamageCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::AddDamage, std::move(source)) {}
    // Melee and range have separate answers in one result, so both have to be cleared together.
    void Reset() override { Melee = Range = 0; }

    float Melee = 0;
    float Range = 0;
};

struct DamageMultCalculatorResult final : CalculatorResultBase {
    explicit DamageMultCalculatorResult(Models::DamageType damageType, EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::DamageMult, std::move(source)), DamageType(damageType) {}
    // The damage type belongs to the question, so it stays and the same question can be asked
    // again.
    void Reset() override { DamageMultAmount = 0; }

    // The `Models::` prefix is needed, since inside this struct the plain name `DamageType` means
    // the field.
    Models::DamageType DamageType;
    float DamageMultAmount = 0;
};

struct CriticalChanceCalculatorResult final : CalculatorResultBase {
    explicit CriticalChanceCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::CriticalChance, std::move(source)) {}
    void Reset() override { CriticalChance = 0; }

    float CriticalChance = 0;
};

// The chance and its multiplier belong to different calculator types, and a result names just one,
// so getting both takes two questions.
struct CriticalChanceMultCalculatorResult final : CalculatorResultBase {
    explicit CriticalChanceMultCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::CriticalChanceMult, std::move(source)) {}
    void Reset() override { CriticalChanceMult = 0; }

    float CriticalChanceMult = 0;
};

struct CriticalDamageCalculatorResult final : CalculatorResultBase {
    explicit CriticalDamageCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::CriticalDamage, std::move(source)) {}
    void Reset() override { CriticalDamage = 0; }

    float CriticalDamage = 0;
};

// As with the chance, this is a question of its own, and `CriticalDamage` is not part of its
// answer.
struct CriticalDamageMultCalculatorResult final : CalculatorResultBase {
    explicit CriticalDamageMultCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::CriticalDamageMult, std::move(source)) {}
    void Reset() override { CriticalDamageMult = 0; }

    float CriticalDamageMult = 0;
};

struct VampiricCalculatorResult final : CalculatorResultBase {
    // Takes no source, so the question starts out being about all of them.
    VampiricCalculatorResult() : CalculatorResultBase(EffectCalculatorType::Vampiric) {}
    void Reset() override { MultAmount = 0; }

    float MultAmount = 0;
};

// Defence and health

struct ResistCalculatorResult final : CalculatorResultBase {
    // Without a damage type the question is about `Clean`. `ResistCalculatorResult()` picks this
    // constructor and ends with `Clean` and no source.
    explicit ResistCalculatorResult(EffectSource source = {})
        : ResistCalculatorResult(Models::DamageType::Clean, std::move(source)) {}
    explicit ResistCalculatorResult(Models::DamageType damageType, EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::Resist, std::move(source)), DamageType(damageType) {}
    void Reset() override { ResistAmount = 0; }

    Models::DamageType DamageType;
    float ResistAmount = 0;
};

struct ResistMultCalculatorResult final : CalculatorResultBase {
    // Falls back to `Clean` just as `ResistCalculatorResult` does, so a caller who means another
    // damage type has to name it in both questions.
    explicit ResistMultCalculatorResult(EffectSource source = {})
        : ResistMultCalculatorResult(Models::DamageType::Clean, std::move(source)) {}
    explicit ResistMultCalculatorResult(Models::DamageType damageType, EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::ResistMult, std::move(source)), DamageType(damageType) {}
    void Reset() override { ResistMultAmount = 0; }

    Models::DamageType DamageType;
    float ResistMultAmount = 0;
};

struct ThornDamageMultCalculatorResult final : CalculatorResultBase {
    ThornDamageMultCalculatorResult() : CalculatorResultBase(EffectCalculatorType::ThornDamageMult) {}
    void Reset() override { MultAmount = 0; }

    float MultAmount = 0;
};

struct AddMaxHealthCalculatorResult final : CalculatorResultBase {
    explicit AddMaxHealthCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::AddMaxHealth, std::move(source)) {}
    void Reset() override { AddMaxHealthAmount = 0; }

    float AddMaxHealthAmount = 0;
};

struct MultMaxHealthCalculatorResult final : CalculatorResultBase {
    // The calculator type is `MaxHealth`, without the `Mult` of the struct's name. It is not the
    // one that `AddMaxHealthCalculatorResult` asks.
    explicit MultMaxHealthCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::MaxHealth, std::move(source)) {}
    void Reset() override { MultMaxHealthAmount = 0; }

    float MultMaxHealthAmount = 0;
};

/// Asking wears the shields down. `Damage` goes in whole, and comes back as what no shield took.
struct EnergyShieldCalculatorResult final : CalculatorResultBase {
    EnergyShieldCalculatorResult() : CalculatorResultBase(EffectCalculatorType::EnergyShield) {}

    // With 30 going in and shields that take 20, this reads 10 afterwards. `Reset` does not touch
    // it, so a kept result needs the new hit written here each time.
    int Damage = 0;
};

/// Whether the character has gone unharmed for long enough.
struct NoDamageCalculatorResult final : CalculatorResultBase {
    NoDamageCalculatorResult() : CalculatorResultBase(EffectCalculatorType::NoDamage) {}
    void Reset() override { NoDamage = false; }

    // A fresh or reset result says false, so true has to come from a calculator.
    bool NoDamage = false;
};

// Stamina and mana

struct AddStaminaConsumptionCalculatorResult final : CalculatorResultBase {
    explicit AddStaminaConsumptionCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::AddStaminaConsumption, std::move(source)) {}
    void Reset() override { Amount = 0; }

    float Amount = 0;
};

struct StaminaConsumptionMultCalculatorResult final : CalculatorResultBase {
    explicit StaminaConsumptionMultCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::StaminaConsumptionMult, std::move(source)) {}
    void Reset() override { MultAmount = 0; }

    float MultAmount = 0;
};

struct StaminaByDamageCalculatorResult final : CalculatorResultBase {
    StaminaByDamageCalculatorResult() : CalculatorResultBase(EffectCalculatorType::StaminaByDamage) {}
    void Reset() override { Amount = 0; }

    // A whole number, unlike the other stamina amounts. A `SumCalculator` that answers into this
    // field would add in int and cut the fraction at each step: 1.5 and 1.5 would come to 2.
    int Amount = 0;
};

struct AddManaByHitCalculatorResult final : CalculatorResultBase {
    explicit AddManaByHitCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::AddManaByHit, std::move(source)) {}
    void Reset() override { Amount = 0; }

    float Amount = 0;
};

struct ManaByHitMultCalculatorResult final : CalculatorResultBase {
    explicit ManaByHitMultCalculatorResult(EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::ManaByHitMult, std::move(source)) {}
    void Reset() override { MultAmount = 0; }

    float MultAmount = 0;
};

// Statuses

struct IncreaseApplyStatusCalculatorResult final : CalculatorResultBase {
    // The status can be left out here and set later, since `Status` is not const. One kept result
    // can then ask about several statuses in turn.
    explicit IncreaseApplyStatusCalculatorResult(EffectStatus status = EffectStatus::None)
        : CalculatorResultBase(EffectCalculatorType::IncreaseApplyStatus), Status(status) {}
    void Reset() override { Amount = 0; }

    EffectStatus Status;
    float Amount = 0;
};

// `MultAmount` is the share of the duration that is taken away, not the share that is left.
// `Effect::DurationOnTarget` turns 0.25 and 4000 ms into 3000 ms.
struct DecreaseStatusDurationMultCalculatorResult final : CalculatorResultBase {
    explicit DecreaseStatusDurationMultCalculatorResult(EffectStatus status = EffectStatus::None)
        : CalculatorResultBase(EffectCalculatorType::DecreaseStatusDurationMult), Status(status) {}
    void Reset() override { MultAmount = 0; }

    EffectStatus Status;
    float MultAmount = 0;
};

/// The bonus against a target with each status.
struct DamageByStatusMultCalculatorResult final : CalculatorResultBase {
    DamageByStatusMultCalculatorResult() : CalculatorResultBase(EffectCalculatorType::DamageByStatusMult) {}
    // Points away from the calculator's table instead of clearing it, because the table is not
    // this result's to change.
    void Reset() override { Statuses = &_empty; }

    /// Never null. It is the calculator's own, so read it at once.
    const OrderedMap<EffectStatus, float>* Statuses = &_empty;

private:
    // One empty map shared by all instances, so `Statuses` can be read without a null check even
    // before there is an answer.
    static inline const OrderedMap<EffectStatus, float> _empty;
};

/// The statuses of the plain damage-over-time effects.
struct DotCalculatorResult final : CalculatorResultBase {
    DotCalculatorResult() : CalculatorResultBase(EffectCalculatorType::DOT) {}
    // Lets go of the calculator's list without changing it.
    void Reset() override { Statuses = &_empty; }

    /// Never null. It is the calculator's own, so read it at once.
    const std::vector<EffectStatus>* Statuses = &_empty;

private:
    static inline const std::vector<EffectStatus> _empty;
};

/// The sum of the `MaxStacks` strongest markers of a status.
struct DotMarkerCalculatorResult final : CalculatorResultBase {
    // Status and stack limit have no defaults, so the asker must choose both. With markers of 5, 3
    // and 2 and a limit of 2, the answer is 8.
    DotMarkerCalculatorResult(EffectStatus status, int maxStacks, EffectSource source = {})
        : CalculatorResultBase(EffectCalculatorType::DOTMarker, std::move(source)), Status(status),
          MaxStacks(maxStacks) {}
    void Reset() override { Amount = 0; }

    EffectStatus Status;
    int MaxStacks;
    float Amount = 0;
};

struct StunCalculatorResult final : CalculatorResultBase {
    StunCalculatorResult() : CalculatorResultBase(EffectCalculatorType::Stun) {}
    void Reset() override { Stun = false; }

    bool Stun = false;
};

// Markers and movement

struct MarkerCalculatorResult final : CalculatorResultBase {
    // One question covers one tag. `Effect::Inflict` asks twice, for `Block` and for `Parry`.
    explicit MarkerCalculatorResult(MarkerEffectTag tag)
        : CalculatorResultBase(EffectCalculatorType::Marker), Tag(tag) {}
    void Reset() override { Result = false; }

    MarkerEffectTag Tag;
    bool Result = false;
};

struct InvisibilityCalculatorResult final : CalculatorResultBase {
    InvisibilityCalculatorResult() : CalculatorResultBase(EffectCalculatorType::Invisibility) {}
    void Reset() override { Has = false; }

    bool Has = false;
};

struct DoubleJumpCalculatorResult final : CalculatorResultBase {
    DoubleJumpCalculatorResult() : CalculatorResultBase(EffectCalculatorType::DoubleJump) {}
    void Reset() override { DoubleJumpCount = 0; }

    // A count rather than a flag, so 0 stands for no double jump.
    int DoubleJumpCount = 0;
};

/// Whether the movement state that `Source` names is unlocked. The asker sets `Enabled` to the state's
/// default before each question, and effects can only raise it.
struct AddStateCalculatorResult final : CalculatorResultBase {
    // The source has no default, because here it carries the name of the state and the question
    // means nothing without it.
    explicit AddStateCalculatorResult(EffectSource source)
        : CalculatorResultBase(EffectCalculatorType::AddState, std::move(source)) {}

    // `Reset` leaves this as it is. A true left from the last state would stay true for the next
    // one, since no effect lowers it.
    bool Enabled = false;
};

} // namespace Saltwake::Models
