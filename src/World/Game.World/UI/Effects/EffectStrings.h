#pragma once

#include "World/Game.World/Library.h"

#include <string>

/// The names of an equipment's stats, and the texts that explain them. Each is looked up in the language of
/// the moment, so a change of language shows at once.
namespace Saltwake::World::EffectStrings {

std::string Damage();
std::string AddMaxHealth();
std::string HealthId();
std::string MeleeResist();
std::string RangeResist();
std::string CriticalChance();
std::string CriticalDamage();
std::string AddMaxStamina();
std::string AddManaByHit();

std::string MoreInfoUIMaxHealthHeader();
std::string MoreInfoUIMaxHealthDescr();
std::string MoreInfoUIDamageHeader();
std::string MoreInfoUIDamageDescr();
std::string MoreInfoUIMeleeResistHeader();
std::string MoreInfoUIMeleeResistDescr();
std::string MoreInfoUIRangeResistHeader();
std::string MoreInfoUIRangeResistDescr();
std::string MoreInfoUICriticalChanceHeader();
std::string MoreInfoUICriticalChanceDescr();
std::string MoreInfoUICriticalDamageHeader();
std::string MoreInfoUICriticalDamageDescr();
std::string MoreInfoUIMaxStaminaHeader();
std::string MoreInfoUIMaxStaminaDescr();
std::string MoreInfoUIManaByHitHeader();
std::string MoreInfoUIManaByHitDescr();

/// The name of an enemy's rank, "Elite" or "Boss"; the empty text for any other key.
std::string GetString(std::string_view key);

} // namespace Saltwake::World::EffectStrings
