/*
 * Turns an entry of "effects" into a description, and that description into running effects,
 * through one constant table. CreateDescription reads the entry's "type" and lets the matching row
 * build the description. CreateModel runs once for each new effect of the entry and finds the same
 * row by description.Type, which was read from that same "type" key. The calculators have a table
 * of their own in EffectCalculatorFactory, keyed by the same enum.
 */
#include "Model/Game.Models/Effects/EffectFactory.h"

#include "Model/Game.Models/Effects/KindTable.h"
#include "Model/Game.Models/Effects/Kinds/CriticalEffects.h"
#include "Model/Game.Models/Effects/Kinds/DamageBonusEffects.h"
#include "Model/Game.Models/Effects/Kinds/DotEffect.h"
#include "Model/Game.Models/Effects/Kinds/DotMarkerEffect.h"
#include "Model/Game.Models/Effects/Kinds/EnergyShieldEffect.h"
#include "Model/Game.Models/Effects/Kinds/ExperienceEffect.h"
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

using Row = KindRow<Effect, EffectCategories, EffectDescription>;

// Only `Soaring` has no row, so an entry of that type fails even though the name parses.
// `Experience` has a row here but none among the calculators: such an effect can be created, but
// no calculator is named after it. A row gives just the model class, whereas the calculators'
// table also spells out the description class. A kind that a calculator of its own should hold
// needs a row in both tables.
constexpr Row Kinds[] = {
    Row::Of<SpawnEmitterEffect>(EffectType::SpawnEmitter),
    Row::Of<StaminaByDamageEffect>(EffectType::StaminaByDamage),
    Row::Of<AddStaminaConsumptionEffect>(EffectType::AddStaminaConsumption),
    Row::Of<StaminaConsumptionMultEffect>(EffectType::StaminaConsumptionMult),
    Row::Of<SotEffect>(EffectType::SOT),
    Row::Of<RestoreStaminaEffect>(EffectType::RestoreStamina),
    Row::Of<AddManaByHitEffect>(EffectType::AddManaByHit),
    Row::Of<ManaByHitMultEffect>(EffectType::ManaByHitMult),
    Row::Of<NoDamageEffect>(EffectType::NoDamage),
    Row::Of<MarkerEffect>(EffectType::Marker),
    Row::Of<ThornDamageMultEffect>(EffectType::ThornDamageMult),
    Row::Of<TargetDamageEffect>(EffectType::Damage),
    Row::Of<AddDamageEffect>(EffectType::AddDamage),
    Row::Of<DamageMultEffect>(EffectType::DamageMult),
    Row::Of<DecreaseStatusDurationMultEffect>(EffectType::DecreaseStatusDurationMult),
    Row::Of<IncreaseApplyStatusEffect>(EffectType::IncreaseApplyStatus),
    Row::Of<DamageByStatusMultEffect>(EffectType::DamageByStatusMult),
    Row::Of<CriticalDamageEffect>(EffectType::CriticalDamage),
    Row::Of<CriticalChanceEffect>(EffectType::CriticalChance),
    Row::Of<CriticalDamageMultEffect>(EffectType::CriticalDamageMult),
    Row::Of<CriticalChanceMultEffect>(EffectType::CriticalChanceMult),
    Row::Of<ResistEffect>(EffectType::Resist),
    Row::Of<ResistMultEffect>(EffectType::ResistMult),
    Row::Of<PoisonEffect>(EffectType::DOTPoison),
    Row::Of<BurningEffect>(EffectType::DOTBurning),
    Row::Of<BleedingEffect>(EffectType::DOTBleeding),
    Row::Of<DotMarkerEffect>(EffectType::DOTMarker),
    Row::Of<DotEffect>(EffectType::DOT),
    Row::Of<VampiricEffect>(EffectType::Vampiric),
    Row::Of<ResurrectionEffect>(EffectType::Resurrection),
    Row::Of<HealingEffect>(EffectType::Healing),
    Row::Of<MultMaxHealthEffect>(EffectType::MaxHealth),
    Row::Of<AddMaxHealthEffect>(EffectType::AddMaxHealth),
    Row::Of<HotEffect>(EffectType::HOT),
    Row::Of<EnergyShieldEffect>(EffectType::EnergyShield),
    Row::Of<ImpulseEffect>(EffectType::Impulse),
    Row::Of<StunEffect>(EffectType::Stun),
    Row::Of<InvisibilityEffect>(EffectType::Invisibility),
    Row::Of<ExperienceEffect>(EffectType::Experience),
    Row::Of<AddStateEffect>(EffectType::AddState),
    Row::Of<DoubleJumpEffect>(EffectType::DoubleJump),
};

} // namespace

Ref<EffectDescription> EffectFactory::CreateDescription(const RawNode& node, IContext& context) {
    const std::string type = node.GetString("type");
    // Checked apart from the lookup so that the message can name the entry at fault. A type that
    // is present but unknown, such as a misspelt one, goes on to the lookup and fails there with
    // UnknownKind.
    if (type.empty()) throw ArgumentError("The effect \"" + node.Key() + "\" has no type");
    return Row::Find(Kinds, TryParseEnum<EffectType>(type), UnknownKind).Describe(node, context);
}

Ref<Effect> EffectFactory::CreateModel(const RawNode& initNode, EffectCategories& categories,
                                       EffectDescription& description, IContext& context) {
    // No check for an empty type is needed here, since the description could not have been built
    // without a valid one.
    return Row::Find(Kinds, description.Type, UnknownKind).Create(initNode, categories, description, context);
}

} // namespace Saltwake::Models
