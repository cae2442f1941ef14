/*
 * Chooses the effects for an item's header and sorts effect types into consumable categories and
 * listing ranks. The header list is gathered from the projectile and the item's Auto group, then
 * filtered, sorted and cut using the weights of ItemsViewUtil. The other two functions are
 * switches that treat an unlisted type differently: GetByEffectType throws, while GetEffectOrder
 * ranks it as a boon. A new EffectType therefore has to be considered in both.
 */
#include "World/Game.World/Views/EffectsViewUtil.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World::EffectsViewUtil {

std::vector<EffectDescription*> GetEffectDescriptions(const EquipItemDescription& itemDescription) {
    constexpr size_t HeaderLines = 2;
    std::vector<EffectDescription*> effects;
    if (!itemDescription.EmitterPath.empty()) {
        const EmitterDescription& emitter = itemDescription.GetEmitterDescription();
        if (!emitter.ProjectilePath.empty())
            effects = emitter.GetProjectileDescription().GetEffectDescriptions();
    }
    if (const auto* paths = itemDescription.Effects.Find(EffectGroupType::Auto)) {
        for (const std::string& path : *paths) {
            effects.push_back(
                PathUtil::GetDescription<EffectDescription>(itemDescription.GetContext(), path).Get());
        }
    }

    const auto weight = [](const EffectDescription* effect) {
        return ItemsViewUtil::GetHeaderEffectsWeight(*effect);
    };
    // Without this step an effect that has no place in the header would fill a line left free.
    // Weights 950, -1, 1000 and 970 end as 1000 and 970.
    std::erase_if(effects, [&](const auto* effect) { return weight(effect) == ItemsViewUtil::NotInHeader; });
    // Stability matters for equal weights: the projectile's effects were added first and stay
    // ahead of the item's own.
    std::ranges::stable_sort(effects, std::greater(), weight);
    // The minimum keeps resize from padding a shorter list with null pointers.
    effects.resize(std::min(effects.size(), HeaderLines));
    return effects;
}

ByEffectTypes GetByEffectType(EffectType effectType) {
    using enum EffectType;
    switch (effectType) {
    case StaminaByDamage:
    case AddStaminaConsumption:
    case StaminaConsumptionMult:
    case SOT:
    case RestoreStamina: return ByEffectTypes::Stamina;
    case AddDamage:
    case CriticalDamage:
    case CriticalChance:
    case CriticalDamageMult:
    case CriticalChanceMult: return ByEffectTypes::Attack;
    case Resist:
    case ResistMult: return ByEffectTypes::Defense;
    case Healing:
    case MaxHealth:
    case AddMaxHealth:
    case HOT: return ByEffectTypes::Healing;
    default: throw OutOfRangeError(fmt::format("\"effectType\" is out of range: {}", EnumName(effectType)));
    }
}

int GetEffectOrder(const Effect& effect) {
    enum Order { PartyTrait = 1, OwnTrait, Boon, Affliction };
    const EffectDescription& description = effect.Description();
    // Permanence is tested before the type, so a permanent DoubleJump gets a rank instead of
    // reaching the throw below.
    if (description.Permanent) return description.IsPartyEffect ? PartyTrait : OwnTrait;

    using enum EffectType;
    switch (description.Type) {
    case DOTPoison:
    case DOTBurning:
    case DOTBleeding:
    case DOT:
    case Stun: return Affliction;
    case SpawnEmitter:
    case Damage:
    case DOTMarker:
    case Resurrection:
    case Impulse:
    case Experience:
    case Soaring:
    case AddState:
    case DoubleJump: throw OutOfRangeError("Wrong type of Effect Type for effects sorting");
    default: return Boon;
    }
}

} // namespace Saltwake::World::EffectsViewUtil
