/*
 * Gives each stat name and each explanation its own function, so that callers need not spell the
 * localization keys. Every function asks Locale anew and stores nothing; a text that should follow
 * the language has to be fetched again, as the composed texts in EffectUI do. GetString is the
 * exception in form: it takes a key from game data and maps it to a localized rank.
 */
#include "World/Game.World/UI/Effects/EffectStrings.h"

#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::World::EffectStrings {

std::string Damage() {
    return Locale::GetString("Effects_Damage");
}

std::string AddMaxHealth() {
    return Locale::GetString("Effects_AddMaxHealth");
}

// Reads a key of its own; the maximum health stat line takes its name from AddMaxHealth instead.
std::string HealthId() {
    return Locale::GetString("Effects_Health");
}

std::string MeleeResist() {
    return Locale::GetString("Effects_MeleeResist");
}

std::string RangeResist() {
    return Locale::GetString("Effects_RangeResist");
}

std::string CriticalChance() {
    return Locale::GetString("Effects_CriticalChance");
}

std::string CriticalDamage() {
    return Locale::GetString("Effects_CriticalDamage");
}

// EffectsSimpleParser uses this name for effects of type AddStaminaConsumption.
std::string AddMaxStamina() {
    return Locale::GetString("Effects_AddMaxStamina");
}

std::string AddManaByHit() {
    return Locale::GetString("Effects_AddManaByHit");
}

// From here on the texts come in pairs for one stat, a header and its description, whose keys
// differ only in the ending.
std::string MoreInfoUIMaxHealthHeader() {
    return Locale::GetString("Effects_MoreInfoUI_MaxHealth_Header");
}

std::string MoreInfoUIMaxHealthDescr() {
    return Locale::GetString("Effects_MoreInfoUI_MaxHealth_Descr");
}

std::string MoreInfoUIDamageHeader() {
    return Locale::GetString("Effects_MoreInfoUI_Damage_Header");
}

std::string MoreInfoUIDamageDescr() {
    return Locale::GetString("Effects_MoreInfoUI_Damage_Descr");
}

std::string MoreInfoUIMeleeResistHeader() {
    return Locale::GetString("Effects_MoreInfoUI_MeleeResist_Header");
}

std::string MoreInfoUIMeleeResistDescr() {
    return Locale::GetString("Effects_MoreInfoUI_MeleeResist_Descr");
}

std::string MoreInfoUIRangeResistHeader() {
    return Locale::GetString("Effects_MoreInfoUI_RangeResist_Header");
}

std::string MoreInfoUIRangeResistDescr() {
    return Locale::GetString("Effects_MoreInfoUI_RangeResist_Descr");
}

std::string MoreInfoUICriticalChanceHeader() {
    return Locale::GetString("Effects_MoreInfoUI_CriticalChance_Header");
}

std::string MoreInfoUICriticalChanceDescr() {
    return Locale::GetString("Effects_MoreInfoUI_CriticalChance_Descr");
}

std::string MoreInfoUICriticalDamageHeader() {
    return Locale::GetString("Effects_MoreInfoUI_CriticalDamage_Header");
}

std::string MoreInfoUICriticalDamageDescr() {
    return Locale::GetString("Effects_MoreInfoUI_CriticalDamage_Descr");
}

std::string MoreInfoUIMaxStaminaHeader() {
    return Locale::GetString("Effects_MoreInfoUI_MaxStamina_Header");
}

std::string MoreInfoUIMaxStaminaDescr() {
    return Locale::GetString("Effects_MoreInfoUI_MaxStamina_Descr");
}

std::string MoreInfoUIManaByHitHeader() {
    return Locale::GetString("Effects_MoreInfoUI_ManaByHit_Header");
}

std::string MoreInfoUIManaByHitDescr() {
    return Locale::GetString("Effects_MoreInfoUI_ManaByHit_Descr");
}

// The match is exact and case-sensitive, so "elite" finds nothing. AffixesParser inserts the
// result straight into a sentence, where an unknown key leaves a gap and raises no error. A new
// rank needs a line here as well as its localized text.
std::string GetString(std::string_view key) {
    if (key == "Elite") return Locale::GetString("Effects_SubType_Elite");
    if (key == "Boss") return Locale::GetString("Effects_SubType_Boss");
    return {};
}

} // namespace Saltwake::World::EffectStrings
