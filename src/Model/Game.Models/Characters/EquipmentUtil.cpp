/*
 * Finds what a character holds through its item slots, and follows an item or projectile to the
 * effects it brings to a hit. Weapon, shield and magic lookups by type go through `FindItem`. The
 * effect lists and impulse powers come in pairs, one function starting from a projectile
 * description and one from the weapon. Nothing is kept between calls.
 */
#include "Model/Game.Models/Characters/EquipmentUtil.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Effects/Kinds/MovementEffects.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"

namespace Saltwake::Models::EquipmentUtil {

namespace {

EquipItem* FindItem(const ICharacter& model, ItemSlotType type) {
    const ItemSlot* slot = model.ItemSlots().FindSlotByType(type);
    return slot ? slot->GetItem() : nullptr;
}

} // namespace

EquipItem* FindWeapon(const ICharacter& model, std::string_view slotKey) {
    // Only the lookup by type allows for a missing slot; the lookup by key uses the slot without a
    // test.
    return slotKey.empty() ? FindItem(model, ItemSlotType::Weapon) : model.ItemSlots()[slotKey].GetItem();
}

EquipItem* FindShield(const ICharacter& model) {
    return FindItem(model, ItemSlotType::Shield);
}

EquipItem* FindMagic(const ICharacter& model) {
    return FindItem(model, ItemSlotType::Magic);
}

ProjectileDescription& FindProjectileDescription(const EquipItem& rangeWeapon) {
    const EquipItemDescription& weapon = rangeWeapon.Description();
    // `EmitterPath` wins when it is filled, and otherwise the first of `EmitterPaths` is used, so
    // a range weapon needs one of the two.
    const std::string& path = weapon.EmitterPath.empty() ? At(weapon.EmitterPaths, 0) : weapon.EmitterPath;
    return PathUtil::GetDescription<EmitterDescription>(rangeWeapon.GetContext(), path)
        ->GetProjectileDescription();
}

const std::vector<EffectDescription*>&
GetProjectileEffectDescriptions(IContext&, const ProjectileDescription& description) {
    // Hands out the description's own list by reference, whereas the weapon's version below builds
    // a new vector on each call.
    return description.GetEffectDescriptions();
}

std::vector<EffectDescription*> GetWeaponEffectDescriptions(IContext& context,
                                                            const EquipItemDescription& description) {
    std::vector<EffectDescription*> effects;
    for (const std::string& path : description.Effects.At(EffectGroupType::Auto)) {
        effects.push_back(&*PathUtil::GetDescription<EffectDescription>(context, path));
    }
    return effects;
}

float FindProjectileImpulsePower(IContext&, const ProjectileDescription& description, float div) {
    for (const EffectDescription* effect : description.GetEffectDescriptions()) {
        // The first impulse effect decides and later ones are not added: powers 6 and 4 with a
        // `div` of 2 give 3. A `div` of 0 gives no usable number.
        if (const auto* impulse = As<ImpulseEffectDescription>(effect)) return impulse->Power / div;
    }
    return 0;
}

float FindWeaponImpulsePower(const EquipItem& weapon, float div) {
    // Goes through the effect collections of the item itself, not the paths in its description.
    for (const auto& effects : weapon.EffectCollections().At(EffectGroupType::Auto)) {
        if (const auto* impulse = As<ImpulseEffectDescription>(&effects->Description()))
            return impulse->Power / div;
    }
    return 0;
}

} // namespace Saltwake::Models::EquipmentUtil
