/*
 * Turns a key of "calc" first into a description and later into a live calculator, both through
 * one constant table of rows. A row ties an effect type to a calculator class and its description
 * class. CreateDescription picks the row by the node's key, and CreateModel picks it again by the
 * type that the description carries, so the two steps meet in the same row as long as that type
 * matches the key. Nothing is kept between calls: the table is fixed at compile time, and the
 * context and categories are passed through from the caller.
 */
#include "Model/Game.Models/Effects/EffectCalculatorFactory.h"

#include "Model/Game.Models/Effects/KindTable.h"
#include "Model/Game.Models/Effects/Kinds/CriticalEffects.h"
#include "Model/Game.Models/Effects/Kinds/DamageBonusEffects.h"
#include "Model/Game.Models/Effects/Kinds/DotEffect.h"
#include "Model/Game.Models/Effects/Kinds/DotMarkerEffect.h"
#include "Model/Game.Models/Effects/Kinds/EnergyShieldEffect.h"
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"
#include "Model/Game.Models/Effects/Kinds/InvisibilityEffect.h"
#include "Model/Game.Models/Effects/Kinds/ManaEffects.h"
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "Model/Game.Models/Effects/Kinds/MaxHealthEffects.h"
#include "Model/Game.Models/Effects/Kinds/MovementEffects.h"
#include "Model/Game.Models/Effects/Kinds/NoDamageEffect.h"
#include "Model/Game.Models/Effects/Kinds/ResistEffects.h"
#include "Model/Game.Models/Effects/Kinds/SpawnEmitterEffect.h"
#include "Model/Game.Models/Effects/Kinds/StaminaEffects.h"
#include "Model/Game.Models/Effects/Kinds/StatusEffects.h"
#include "Model/Game.Models/Effects/Kinds/StatusModifierEffects.h"
#include "Model/Game.Models/Effects/Kinds/StunEffect.h"
#include "Model/Game.Models/Effects/Kinds/TargetDamageEffect.h"

namespace Saltwake::Models {

namespace {

using Row = KindRow<EffectCalculator, EffectCalculatorCategories, EffectCalculatorDescription>;
using enum EffectType;

// Each type stands in one row, so the order of rows does not decide which one is found. All
// enumerators of EffectType are here except `Experience` and `Soaring`. The class does not always
// bear the enumerator's name: `Damage` gives TargetDamageCalculator, `MaxHealth` gives
// MultMaxHealthCalculator and `DOTPoison` gives PoisonCalculator. A new kind needs its enumerator,
// its entry in the enum's name list and a row here. EffectTypeCount is counted from `DoubleJump`,
// so that must stay the last enumerator, or the array of calculators by type in
// EffectCalculatorCollection becomes too short.
constexpr Row Kinds[] = {
    Row::Of<SpawnEmitterCalculator, SpawnEmitterCalculatorDescription>(SpawnEmitter),
    Row::Of<StaminaByDamageCalculator, StaminaByDamageCalculatorDescription>(StaminaByDamage),
    Row::Of<AddStaminaConsumptionCalculator, AddStaminaConsumptionCalculatorDescription>(
        AddStaminaConsumption),
    Row::Of<StaminaConsumptionMultCalculator, StaminaConsumptionMultCalculatorDescription>(
        StaminaConsumptionMult),
    Row::Of<SotCalculator, SotCalculatorDescription>(SOT),
    Row::Of<RestoreStaminaCalculator, RestoreStaminaCalculatorDescription>(RestoreStamina),
    Row::Of<AddManaByHitCalculator, AddManaByHitCalculatorDescription>(AddManaByHit),
    Row::Of<ManaByHitMultCalculator, ManaByHitMultCalculatorDescription>(ManaByHitMult),
    Row::Of<NoDamageCalculator, NoDamageCalculatorDescription>(NoDamage),
    Row::Of<MarkerCalculator, MarkerCalculatorDescription>(Marker),
    Row::Of<ThornDamageMultCalculator, ThornDamageMultCalculatorDescription>(ThornDamageMult),
    Row::Of<TargetDamageCalculator, TargetDamageCalculatorDescription>(Damage),
    Row::Of<AddDamageCalculator, AddDamageCalculatorDescription>(AddDamage),
    Row::Of<DamageMultCalculator, DamageMultCalculatorDescription>(DamageMult),
    Row::Of<DecreaseStatusDurationMultCalculator, DecreaseStatusDurationMultCalculatorDescription>(
        DecreaseStatusDurationMult),
    Row::Of<IncreaseApplyStatusCalculator, IncreaseApplyStatusCalculatorDescription>(IncreaseApplyStatus),
    Row::Of<DamageByStatusMultCalculator, DamageByStatusMultCalculatorDescription>(DamageByStatusMult),
    Row::Of<CriticalDamageCalculator, CriticalDamageCalculatorDescription>(CriticalDamage),
    Row::Of<CriticalChanceCalculator, CriticalChanceCalculatorDescription>(CriticalChance),
    Row::Of<CriticalDamageMultCalculator, CriticalDamageMultCalculatorDescription>(CriticalDamageMult),
    Row::Of<CriticalChanceMultCalculator, CriticalChanceMultCalculatorDescription>(CriticalChanceMult),
    Row::Of<ResistCalculator, ResistCalculatorDescription>(Resist),
    Row::Of<ResistMultCalculator, ResistMultCalculatorDescription>(ResistMult),
    Row::Of<PoisonCalculator, PoisonCalculatorDescription>(DOTPoison),
    Row::Of<BurningCalculator, BurningCalculatorDescription>(DOTBurning),
    Row::Of<BleedingCalculator, BleedingCalculatorDescription>(DOTBleeding),
    Row::Of<DotMarkerCalculator, DotMarkerCalculatorDescription>(DOTMarker),
    Row::Of<DotCalculator, DotCalculatorDescription>(DOT),
    Row::Of<VampiricCalculator, VampiricCalculatorDescription>(Vampiric),
    Row::Of<ResurrectionCalculator, ResurrectionCalculatorDescription>(Resurrection),
    Row::Of<HealingCalculator, HealingCalculatorDescription>(Healing),
    Row::Of<MultMaxHealthCalculator, MultMaxHealthCalculatorDescription>(MaxHealth),
    Row::Of<AddMaxHealthCalculator, AddMaxHealthCalculatorDescription>(AddMaxHealth),
    Row::Of<HotCalculator, HotCalculatorDescription>(HOT),
    Row::Of<EnergyShieldCalculator, EnergyShieldCalculatorDescription>(EnergyShield),
    Row::Of<ImpulseCalculator, ImpulseCalculatorDescription>(Impulse),
    Row::Of<StunCalculator, StunCalculatorDescription>(Stun),
    Row::Of<InvisibilityCalculator, InvisibilityCalculatorDescription>(Invisibility),
    Row::Of<AddStateCalculator, AddStateCalculatorDescription>(AddState),
    Row::Of<DoubleJumpCalculator, DoubleJumpCalculatorDescription>(DoubleJump),
};

} // namespace

Ref<EffectCalculatorDescription> EffectCalculatorFactory::CreateDescription(const RawNode& node,
                                                                            IContext& context) {
    // The key itself is the type, and no "type" value is read, unlike in EffectFactory. The key
    // "Stun" leads to the row of StunCalculatorDescription. "Experience" is a valid enumerator but
    // has no row, so it ends in the same UnknownKind error as a misspelt key.
    return Row::Find(Kinds, TryParseEnum<EffectCalculatorType>(node.Key()), UnknownKind)
        .Describe(node, context);
}

Ref<EffectCalculator> EffectCalculatorFactory::CreateModel(const RawNode& initNode,
                                                           EffectCalculatorCategories& categories,
                                                           EffectCalculatorDescription& description,
                                                           IContext& context) {
    // The description must be one that CreateDescription made for this type, because the row pairs
    // the calculator class with that description class. A row whose two classes do not belong
    // together would go unnoticed until here.
    return Row::Find(Kinds, description.Type, UnknownKind).Create(initNode, categories, description, context);
}

} // namespace Saltwake::Models
