/*
 * Turns an affix's written text into the text shown, replacing each braced placeholder with a
 * number or a name read from the effect's data. ParseString takes the text from the view
 * description, GetFormatString cuts it at the braces, and GetTextFromValue chooses by the first
 * dotted part whether GetEffectText or GetRequirementText formats the value. Damage over time may
 * leave that path for GetDotAmount, which can work the number out from the weapon. Nothing is kept
 * between calls, so a text built again reads the data again.
 */
#include "World/Game.World/UI/Effects/AffixesParser.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Effects/Kinds/DotEffect.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "World/Game.World/UI/Effects/EffectStrings.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World::AffixesParser {

namespace {

constexpr std::string_view Unknown = "????";

/// As a single-precision number prints: at most seven significant digits.
std::string PlainNumber(float value) {
    // Rounding hides the noise of float arithmetic: a stored 1.15 taken as (value - 1) * 100 is
    // about 14.999998, and prints as 15.
    return Locale::LocalDecimal(Numbers::ToText(static_cast<float>(Numbers::RoundToDigits(value, 7))));
}

// The parts are views into `value`, which must outlive them. "req.1.health" gives three parts; a
// text without dots, even an empty one, gives a single part, so reading parts[0] needs no check.
std::vector<std::string_view> SplitAtDots(std::string_view value) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t dot = value.find('.'); dot != std::string_view::npos; dot = value.find('.', start)) {
        parts.push_back(value.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(value.substr(start));
    return parts;
}

std::string_view PartAt(const std::vector<std::string_view>& parts, size_t index, std::string_view value) {
    // In the format string a doubled brace prints as one, so for the placeholder "effect" the
    // message names {effect}.
    if (index >= parts.size())
        throw OutOfRangeError(fmt::format("The placeholder {{{}}} lacks a part", value));
    return parts[index];
}

} // namespace

std::string ParseString(const EffectDescription& description, const EffectViewDescription& effectView,
                        const InventoryItem* item) {
    return GetFormatString(effectView.Text(), description, item);
}

std::string GetFormatString(std::string_view formatString, const EffectDescription& description,
                            const InventoryItem* item) {
    std::string text;
    size_t plainStart = 0;
    std::optional<size_t> placeholderStart;
    // `plainStart` marks the first character not yet copied. In "Deals {effect.power} more" the
    // opening brace flushes "Deals ", the closing one appends the number, and " more" is copied
    // after the loop.
    for (size_t index = 0; index < formatString.size(); ++index) {
        if (formatString[index] == '{') {
            text.append(formatString.substr(plainStart, index - plainStart));
            placeholderStart = index + 1;
            // Points at the brace itself, not past it, so a placeholder that never closes is still
            // copied whole. In "{a {effect.power}" the second brace flushes "{a " as plain text
            // and starts a new placeholder.
            plainStart = index;
        } else if (formatString[index] == '}' && placeholderStart) {
            text += GetTextFromValue(formatString.substr(*placeholderStart, index - *placeholderStart),
                                     description, item);
            // With no placeholder open, a later closing brace counts as plain text.
            placeholderStart.reset();
            plainStart = index + 1;
        }
    }
    // An unclosed brace stays as it is written.
    text.append(formatString.substr(plainStart));
    return text;
}

std::string GetTextFromValue(std::string_view value, const EffectDescription& description,
                             const InventoryItem* item) {
    const std::vector<std::string_view> parts = SplitAtDots(value);
    if (parts[0] == "effect") return GetEffectText(PartAt(parts, 1, value), description, item);
    if (parts[0] == "req") {
        if (!description.CastRequirement)
            throw OutOfRangeError(fmt::format("The placeholder {{{}}} names no requirement", value));
        // A cast requirement can be made up of several; the list holds its single parts, which the
        // number in "{req.n.key}" indexes.
        const std::vector<Ref<IRequirement>> leaves =
            RequirementUtil::Decompose(*description.CastRequirement);
        const std::string_view second = PartAt(parts, 1, value);
        // The second part is an index if it parses as a number, else it is the key itself. So
        // "req.health" and "req.0.health" read the same leaf.
        if (const std::optional<int> leaf = Numbers::TryParseInt(second))
            return GetRequirementText(PartAt(parts, 2, value), *At(leaves, *leaf));
        return GetRequirementText(second, *At(leaves, 0));
    }
    // GetFormatString has cut the braces off, so they are put back here; AffixTextUI then hands
    // the result to ItemsDataParser.
    return "{" + std::string(value) + "}";
}

std::string GetEffectText(std::string_view key, const EffectDescription& effectDescription,
                          const InventoryItem* item) {
    const float value = effectDescription.Node().GetFloat(key);
    const EffectType type = effectDescription.Type;
    if (key == "amount") {
        // The type decides how the stored number is meant: flat values print as they are, and
        // critical chance and damage are fractions, so 0.25 prints as 25.
        switch (type) {
        case EffectType::StaminaByDamage:
        case EffectType::Damage:
        case EffectType::Resist:
        case EffectType::Healing: return PlainNumber(value);
        case EffectType::CriticalDamage:
        case EffectType::CriticalChance: return PlainNumber(value * 100);
        case EffectType::CriticalDamageMult:
        case EffectType::CriticalChanceMult:
        case EffectType::AddMaxHealth: return PlainNumber(value + 1);
        case EffectType::DOT: return GetDotAmount(effectDescription, As<const EquipItem>(item), value);
        default: return std::string(Unknown);
        }
    }
    if (key == "mult") {
        // Most of these are factors around one, shown as the change in percent: 1.25 prints as 25
        // and 0.8 as -20. Thorn damage is a plain share instead, so 0.3 prints as 30.
        switch (type) {
        case EffectType::AddStaminaConsumption:
        case EffectType::StaminaConsumptionMult:
        case EffectType::ManaByHitMult:
        case EffectType::DamageMult:
        case EffectType::DecreaseStatusDurationMult:
        case EffectType::IncreaseApplyStatus:
        case EffectType::DamageByStatusMult:
        case EffectType::ResistMult:
        case EffectType::Vampiric:
        case EffectType::MaxHealth: return PlainNumber((value - 1) * 100);
        case EffectType::ThornDamageMult: return PlainNumber(value * 100);
        // The zero makes GetDotAmount skip the fixed amount and calculate from the weapon.
        case EffectType::DOT: return GetDotAmount(effectDescription, As<const EquipItem>(item), 0);
        default: return std::string(Unknown);
        }
    }
    if (key == "power") return PlainNumber(value);
    // Divides by a thousand, so a stored 2500 prints as 2.5.
    if (key == "noHitDuration" || key == "duration") return PlainNumber(value / 1000);
    return std::string(Unknown);
}

std::string GetRequirementText(std::string_view key, const IRequirement& requirement) {
    const RawNode& node = requirement.Node();
    if (key == "subType") return EffectStrings::GetString(node.GetString(key));
    // Both are fractions shown in percent: 0.3 prints as 30.
    if (key == "health" || key == "probability") return PlainNumber(node.GetFloat(key) * 100);
    if (key == "reputation" || key == "mult") return std::to_string(node.GetInt(key));
    return std::string(Unknown);
}

std::string GetDotAmount(const EffectDescription& effectDescription, const EquipItem* weapon, float amount) {
    if (amount > 0) return PlainNumber(amount);
    // The weapon is null when there is no item or the item is not equipment, and then there is
    // nothing to calculate from.
    if (!weapon) return std::string(Unknown);
    const float mult = CastTo<const InflictingEffectDescription>(effectDescription).Mult;
    const float power =
        weapon->HasEmitter()
            ? EquipmentUtil::CalcProjectileDamagePower(
                  *weapon, weapon->Description().GetEmitterDescription().GetProjectileDescription(), false,
                  mult)
            : EquipmentUtil::CalcWeaponDamagePower(*weapon, false, mult);
    // The power counts for one tick. With a tick every 500 ms and a power of 12, there are 2 ticks
    // a second and the result is 24.
    const float ticksPerSecond = 1000.f / static_cast<float>(effectDescription.TickRateMs);
    return StringUtil::GetRoundedString(ticksPerSecond * power);
}

} // namespace Saltwake::World::AffixesParser
