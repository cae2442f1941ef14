#pragma once

#include "Model/Game.Models/Characters/DamageData.h"
#include "Shell/Game/Library.h"

#include <optional>
#include <string>

namespace Saltwake::Models {
class Hero;
}

/// A hero's figures as the windows show them, with all of its effects.
namespace Saltwake::Game::HeroesUtils {

/// 0 without a weapon.
float GetAttackPower(const Hero& hero);
float GetArmour(DamageType type, const Hero& hero);
float GetCriticalChanceRating(const Hero& hero);
float GetCriticalDamageRating(const Hero& hero);
// Without a source, the effects of all sources count.
float GetStaminaConsumptionRating(const Hero& hero, const std::optional<std::string>& source = {});
float GetManaByHitRating(const Hero& hero, const std::optional<std::string>& source = {});

// The share that is owed to equipment. All but the first count its multiplier twice.
float GetAttackPowerFromEquipItems(const Hero& hero);
float GetArmourFromEquipItems(DamageType type, const Hero& hero);
float GetMaxHealthFromEquipItems(const Hero& hero);
float GetCriticalChanceRatingFromEquipItems(const Hero& hero);
float GetCriticalDamageRatingFromEquipItems(const Hero& hero);
float GetMaxStaminaRatingFromEquipItems(const Hero& hero);
float GetManaByHitRatingFromEquipItems(const Hero& hero);

} // namespace Saltwake::Game::HeroesUtils
