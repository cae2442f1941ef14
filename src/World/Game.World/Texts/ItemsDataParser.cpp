/*
 * Turns the brace placeholders of an equipment text into damage figures. `Parse` hands each
 * placeholder to `GetValueFromText`, which strips the format, has `GetEffectValue` find the effect
 * and work out its number as text, and then applies the format taken from the untouched
 * placeholder. Both damage kinds end in `GetPower` and differ only in the description type that
 * holds their multiplier. Nothing is kept between calls.
 */
#include "World/Game.World/Texts/ItemsDataParser.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Effects/Kinds/DotMarkerEffect.h"
#include "Model/Game.Models/Effects/Kinds/TargetDamageEffect.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "World/Game.World/Texts/BaseParser.h"

namespace Saltwake::World::ItemsDataParser {

namespace {

// An emitter decides whether the projectile's formula or the weapon's own is used. A null `item`
// selects the overloads that work from the bare description, which need the context passed in as
// well.
float GetPower(const EquipItemDescription& description, const EquipItem* item, float mult) {
    using namespace EquipmentUtil;
    IContext& context = description.GetContext();
    if (!description.HasEmitter()) {
        return item ? CalcWeaponDamagePower(*item, false, mult)
                    : CalcWeaponDamagePower(context, description, false, mult);
    }
    const ProjectileDescription& projectile = description.GetEmitterDescription().GetProjectileDescription();
    return item ? CalcProjectileDamagePower(*item, projectile, false, mult)
                : CalcProjectileDamagePower(context, description, projectile, false, mult);
}

} // namespace

std::string Parse(std::string_view rawString, const EquipItemDescription& description,
                  const EquipItem* item) {
    return BaseParser::ReplacePlaceholders(rawString, '{', '}', [&](std::string_view placeholder) {
        return GetValueFromText(placeholder, description, item);
    });
}

std::string GetValueFromText(std::string_view rawPath, const EquipItemDescription& description,
                             const EquipItem* item) {
    // The format has to go before the lookup, since a picture such as 0.## holds a full stop that
    // would read as one more step of the path.
    const std::string path = BaseParser::RemoveFormat(rawPath);
    // A path that starts with anything but the effects id gives an empty text, so its placeholder
    // vanishes from the result.
    if (Strings::Split(path, '.').front() != BlEntityId::Effects) return {};
    const std::optional<std::string> number = GetEffectValue(path, description, item);
    return number ? BaseParser::ApplyFormatString(rawPath, *number) : std::string();
}

std::optional<std::string> GetEffectValue(std::string_view path, const EquipItemDescription& description,
                                          const EquipItem* item) {
    const auto effect = PathUtil::GetDescription<EffectDescription>(description.GetContext(), path);
    // The type tells which description class the cast in the called method may assume.
    if (effect->Type == EffectType::Damage) return GetDamageAmount(*effect, description, item);
    if (effect->Type == EffectType::DOTMarker) return GetDotAmount(*effect, description, item);
    return std::nullopt;
}

std::string GetDamageAmount(const EffectDescription& effectDescription,
                            const EquipItemDescription& description, const EquipItem* item) {
    const float mult = CastTo<const TargetDamageEffectDescription>(effectDescription).Mult;
    // Decimals are dropped here, before the placeholder's format is applied, so F2 can only add
    // zeros.
    return Numbers::ToFixed(GetPower(description, item, mult), 0);
}

std::string GetDotAmount(const EffectDescription& effectDescription, const EquipItemDescription& description,
                         const EquipItem* item) {
    const float mult = CastTo<const DotMarkerEffectDescription>(effectDescription).Mult;
    return Numbers::ToFixed(GetPower(description, item, mult), 0);
}

} // namespace Saltwake::World::ItemsDataParser
