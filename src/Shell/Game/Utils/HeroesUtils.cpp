/*
 * Computes a hero's displayed figures from the effect calculators, the hero's base values and the
 * equipped weapon. Ask puts each question twice, once for all sources and once for items; the
 * helpers gather the answers into a Figure, and the public functions reduce that to a total, a
 * rating or the share of equipment. Stamina consumption and mana by hit ratings are instead read
 * from the current party. Nothing is cached, so each call calculates anew.
 */
#include "Shell/Game/Utils/HeroesUtils.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"

namespace Saltwake::Game::HeroesUtils {
namespace {

/// One answer of the calculators, for all effects and for those of equipment alone.
struct Bonus {
    float All = 0;
    float Items = 0;
};

template <class TResult, class... Question>
Bonus Ask(const Hero& hero, float TResult::* answer, Question... question) {
    EffectCalculatorCollection& calculators = hero.EffectCalculators();
    // The source goes last in the constructor call: for a resist question the two results are
    // built from (type) and (type, EffectSource("item")). Each calculation gets a fresh result,
    // and `answer` picks the field to read from it.
    return {calculators.Calculate(TResult(question...)).*answer,
            calculators.Calculate(TResult(question..., EffectSource("item"))).*answer};
}

/// A figure that is its base plus what is added, times one plus a multiplier.
struct Figure {
    float Total() const { return (Added.All + Base) * (1 + Mult.All); }
    float ItemShare() const {
        return (Mult.Items + Mult.All + 1) * Added.Items + Mult.Items * (Added.All + Base);
    }
    /// The multiplier of a rating leaves the hero's own alone.
    float Rating(int own) const { return Added.All + Added.All * Mult.All + static_cast<float>(own); }

    // The helpers fill these by position, and GetAttackPowerFromEquipItems unpacks them in the
    // same order. Added and Mult have one type, so swapping them would still compile.
    Bonus Added = {};
    Bonus Mult = {};
    float Base = 0;
};

/// The weapon's own power counts as added by equipment.
Figure Attack(const Hero& hero) {
    EquipItem* weapon = EquipmentUtil::FindWeapon(hero);
    // An empty Figure makes both the total and the equipment share 0, whatever base attack or
    // bonuses the hero has.
    if (!weapon) return {};

    // This one choice decides the power formula, the bonus field, the multiplier's damage type and
    // the base attack, which must all speak of the same kind of damage.
    const bool shoots = weapon->HasEmitter();
    const DamageType type = shoots ? DamageType::Range : DamageType::Melee;
    const float power =
        shoots
            ? EquipmentUtil::CalcProjectileDamagePower(
                  *weapon, weapon->Description().GetEmitterDescription().GetProjectileDescription(), false, 1)
            : EquipmentUtil::CalcWeaponDamagePower(*weapon, false, 1);
    const Bonus added =
        Ask(hero, shoots ? &AddDamageCalculatorResult::Range : &AddDamageCalculatorResult::Melee);
    // The power goes into both halves, since Items is a part of All. With power 50 and bonuses of
    // 20, 5 of them from items, Added is {70, 55}.
    return {{power + added.All, power + added.Items},
            Ask(hero, &DamageMultCalculatorResult::DamageMultAmount, type),
            static_cast<float>(hero.GetBaseAttack(type))};
}

Figure Armour(DamageType type, const Hero& hero) {
    return {Ask(hero, &ResistCalculatorResult::ResistAmount, type),
            Ask(hero, &ResistMultCalculatorResult::ResistMultAmount, type),
            static_cast<float>(hero.GetBaseResist(type))};
}

// Base stays 0 here and in CriticalDamage: Rating takes the hero's own value as an argument, and
// the item share then rests on effects alone.
Figure CriticalChance(const Hero& hero) {
    return {Ask(hero, &CriticalChanceCalculatorResult::CriticalChance),
            Ask(hero, &CriticalChanceMultCalculatorResult::CriticalChanceMult)};
}

Figure CriticalDamage(const Hero& hero) {
    return {Ask(hero, &CriticalDamageCalculatorResult::CriticalDamage),
            Ask(hero, &CriticalDamageMultCalculatorResult::CriticalDamageMult)};
}

CurrentHeroParty& PartyOf(const Hero& hero) {
    return hero.GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
}

} // namespace

float GetAttackPower(const Hero& hero) {
    return Attack(hero).Total();
}

float GetArmour(DamageType type, const Hero& hero) {
    return Armour(type, hero).Total();
}

float GetCriticalChanceRating(const Hero& hero) {
    // With 20 added, a multiplier of 0.5 and a base rating of 100 this gives 20 + 10 + 100 = 130;
    // Total would multiply the base too and give 180.
    return CriticalChance(hero).Rating(hero.Description().BaseCriticalChanceRating);
}

float GetCriticalDamageRating(const Hero& hero) {
    return CriticalDamage(hero).Rating(hero.Description().BaseCriticalPowerRating);
}

float GetStaminaConsumptionRating(const Hero& hero, const std::optional<std::string>& source) {
    return PartyOf(hero).GetStaminaConsumptionRating(hero, source);
}

float GetManaByHitRating(const Hero& hero, const std::optional<std::string>& source) {
    return PartyOf(hero).GetManaByHitRating(hero, source);
}

float GetAttackPowerFromEquipItems(const Hero& hero) {
    const auto [added, mult, base] = Attack(hero);
    // What the total would lose without equipment. With base 10, Added {20, 15} and Mult {0.5,
    // 0.25}, the total is 30 * 1.5 = 45 and without items 15 * 1.25 = 18.75; the line gives 7.5 +
    // 18.75 = 26.25, the difference.
    return (added.All + base) * mult.Items + added.Items * (1 + mult.All - mult.Items);
}

float GetArmourFromEquipItems(DamageType type, const Hero& hero) {
    return Armour(type, hero).ItemShare();
}

float GetMaxHealthFromEquipItems(const Hero& hero) {
    // Base health enters the share only through the items' multiplier: 1000 health, nothing added
    // and an item multiplier of 0.1 give 100.
    const Figure health{Ask(hero, &AddMaxHealthCalculatorResult::AddMaxHealthAmount),
                        Ask(hero, &MultMaxHealthCalculatorResult::MultMaxHealthAmount),
                        static_cast<float>(hero.Description().BaseHealth)};
    return health.ItemShare();
}

float GetCriticalChanceRatingFromEquipItems(const Hero& hero) {
    return CriticalChance(hero).ItemShare();
}

float GetCriticalDamageRatingFromEquipItems(const Hero& hero) {
    return CriticalDamage(hero).ItemShare();
}

float GetMaxStaminaRatingFromEquipItems(const Hero& hero) {
    // Asks the stamina consumption calculators, and sets no base.
    const Figure stamina{Ask(hero, &AddStaminaConsumptionCalculatorResult::Amount),
                         Ask(hero, &StaminaConsumptionMultCalculatorResult::MultAmount)};
    return stamina.ItemShare();
}

float GetManaByHitRatingFromEquipItems(const Hero& hero) {
    const Figure mana{Ask(hero, &AddManaByHitCalculatorResult::Amount),
                      Ask(hero, &ManaByHitMultCalculatorResult::MultAmount)};
    return mana.ItemShare();
}

} // namespace Saltwake::Game::HeroesUtils
