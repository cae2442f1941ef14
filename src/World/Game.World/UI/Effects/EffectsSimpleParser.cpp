/*
 * Reduces an equipment effect to a stat name and a rounded amount. HasStat decides which effects
 * count: StatEffects filters an item's effects by it, and GetBaseAmount refuses the others.
 * ParseEffect joins the two halves, the name from StatName and the base amount scaled by
 * GetNewAmount.
 */
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"

#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Effects/Kinds/ResistEffects.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "World/Game.World/UI/Effects/EffectStrings.h"
#include "World/Game.World/Views/EffectsViewUtil.h"

namespace Saltwake::World::EffectsSimpleParser {

namespace {

[[noreturn]] void ThrowNoStat(EffectType type) {
    throw OutOfRangeError(fmt::format("The effect type {} has no stat line", EnumName(type)));
}

// Its cases must match those of HasStat. A type added only there would pass StatEffects and then
// throw here when its line is drawn.
std::string StatName(const EffectDescription& description) {
    switch (description.Type) {
    case EffectType::AddStaminaConsumption: return EffectStrings::AddMaxStamina();
    case EffectType::AddManaByHit: return EffectStrings::AddManaByHit();
    case EffectType::Damage: return EffectStrings::Damage();
    case EffectType::CriticalDamage: return EffectStrings::CriticalDamage();
    case EffectType::CriticalChance: return EffectStrings::CriticalChance();
    case EffectType::AddMaxHealth: return EffectStrings::AddMaxHealth();
    case EffectType::Resist:
        switch (CastTo<const ResistEffectDescription>(description).DamageType) {
        case DamageType::Melee: return EffectStrings::MeleeResist();
        case DamageType::Range: return EffectStrings::RangeResist();
        // HasStat looks at the type alone, so a resistance to another kind of damage still counts
        // as a stat, but with an empty name.
        default: return {};
        }
    default: ThrowNoStat(description.Type);
    }
}

} // namespace

bool HasStat(EffectType type) {
    switch (type) {
    case EffectType::AddStaminaConsumption:
    case EffectType::AddManaByHit:
    case EffectType::Damage:
    case EffectType::CriticalDamage:
    case EffectType::CriticalChance:
    case EffectType::Resist:
    case EffectType::AddMaxHealth: return true;
    default: return false;
    }
}

std::vector<EffectDescription*> StatEffects(const EquipItemDescription& itemDescription) {
    std::vector<EffectDescription*> effects = EffectsViewUtil::GetEffectDescriptions(itemDescription);
    // Removing in place keeps the remaining effects in their order.
    std::erase_if(effects, [](const EffectDescription* effect) { return !HasStat(effect->Type); });
    return effects;
}

std::pair<std::string, std::string> ParseEffect(const EffectDescription& description, const EquipItem* item,
                                                const EquipItemDescription& itemDesc) {
    // The name comes first, so a type without a stat throws before an amount is calculated.
    std::string name = StatName(description);
    const float amount = GetNewAmount(static_cast<float>(GetBaseAmount(description)), item, itemDesc);
    return {std::move(name), StringUtil::GetRoundedString(amount)};
}

float GetNewAmount(float baseAmount, const EquipItem* item, const EquipItemDescription& itemDesc) {
    if (item) return Effect::GetUpgradedAmount(baseAmount, item->Grade(), item->Enchantment());
    // An item that is not owned has no grade or enchantment of its own, so it is shown as newly
    // made: initial grade, level 0.
    return Effect::GetUpgradedAmount(baseAmount, itemDesc.InitGrade, 0);
}

int GetBaseAmount(const EffectDescription& description) {
    // Checked before the cast below, which holds only for effects that count points, so a wrong
    // type gives an error that names it.
    if (!HasStat(description.Type)) ThrowNoStat(description.Type);
    // All seven kinds count whole points.
    return CastTo<const PointsEffectDescription>(description).Amount;
}

} // namespace Saltwake::World::EffectsSimpleParser
