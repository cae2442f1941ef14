/*
 * Works out how much a hit, a thorn, a lasting effect or a healing does to a character, and
 * applies it. A melee or ranged hit goes through `Strike`, which sets attack against defence,
 * rolls for a critical and may send thorns back; the other kinds of damage skip all that. Every
 * kind of damage ends in `Harm`, where the wards absorb their part before `DoHarm` is called. The
 * map point's difficulty and safety are read through `Place`. Dead targets are turned away at each
 * entry point.
 */
#include "Model/Game.Models/Damage/DamagePipeline.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"

namespace Saltwake::Models {

namespace {

// One value for the whole process, about the latest `DamagePipeline::Do`. Thorns and lasting
// effects leave it as it is.
bool lastHitWasCritical = false;

/// What the current map point means for a fight.
class Place {
public:
    explicit Place(IContext& context) : Place(Deref(Player::GetCurrentMapPoint(context).Current())) {}

    /// Difficulty makes enemies hit harder and resist more. It never weakens them, and never touches heroes.
    bool Strengthens(const ICharacter* character) const {
        // At a difficulty of 1 or less nothing is scaled. A null character, such as the missing
        // owner of an effect, is never strengthened.
        return _difficulty > 1 && character && character->Type() == CharacterType::Enemy;
    }
    float Scale(const ICharacter& character, float value) const {
        return Strengthens(&character) ? value * _difficulty : value;
    }
    int ScaleDamage(const ICharacter* attacker, int amount) const {
        // The fraction is dropped: 5 at a difficulty of 1.5 gives 7.
        return Strengthens(attacker) ? Numbers::Truncate(_difficulty * static_cast<float>(amount)) : amount;
    }

    /// Heroes do not die in a safe place.
    bool Protects(const ICharacter& character) const {
        // Goes by faction, whereas `Strengthens` goes by type.
        return _isSafe && character.GetFaction() == Factions::Hero;
    }

private:
    explicit Place(const MapPoint& point)
        : _difficulty(DifficultyUtil::GetDifficultyK(point)), _isSafe(point.Description().IsSafe) {}

    float _difficulty;
    bool _isSafe;
};

/// The target's wards take the damage first, as much as each still holds.
int PastWards(const ICharacter& target, int amount) {
    // An amount below 1 does not trouble the wards. Otherwise 50 against a ward that still holds
    // 30 leaves 20.
    if (amount < 1) return amount;
    EnergyShieldCalculatorResult request;
    request.Damage = amount;
    return target.EffectCalculators().Calculate(request).Damage;
}

void Harm(ICharacter& target, DamageData damage, bool leaveAlive) {
    damage.amount = PastWards(target, damage.amount);
    // Comes after the wards, so that only what gets past them is cut. A target with 10 health
    // takes 9 at most, and one with 1 health takes nothing.
    if (leaveAlive) damage.amount = std::min(damage.amount, target.Health() - 1);
    target.DoHarm(damage);
}

/// Harm that no armour lessens.
void HarmDirectly(ICharacter* owner, ICharacter& target, EffectStatus status, int amount) {
    // The place comes from the target's context because `owner` may be null.
    const Place place(target.GetContext());
    Harm(target, {owner, DamageType::Absolute, status, place.ScaleDamage(owner, amount)},
         place.Protects(target));
}

// Anything but melee counts as ranged here; `Strike` is reached only after the other damage types
// are sorted out.
int GetAddedDamage(const ICharacter& owner, DamageType type) {
    const auto added = owner.EffectCalculators().Calculate(AddDamageCalculatorResult());
    return Numbers::Truncate(type == DamageType::Melee ? added.Melee : added.Range);
}

float GetDefence(const ICharacter& target, DamageType type) {
    EffectCalculatorCollection& effects = target.EffectCalculators();
    const float points = effects.Calculate(ResistCalculatorResult(type)).ResistAmount;
    const float mult = effects.Calculate(ResistMultCalculatorResult(type)).ResistMultAmount;
    const float resist = points + static_cast<float>(target.GetBaseResist(type));
    // The multiplier is a share on top: 20 points, a base of 30 and a multiplier of 0.1 give 55.
    return resist + resist * mult;
}

float GetAttack(const ICharacter& owner, DamageType type, int damage) {
    const float mult = owner.EffectCalculators().Calculate(DamageMultCalculatorResult(type)).DamageMultAmount;
    // The multiplier raises the character's own attack as well as the damage of the hit: 60 and a
    // base of 40 with a multiplier of 0.25 give 125.
    const auto sum = static_cast<float>(Numbers::WrappingAdd(damage, owner.GetBaseAttack(type)));
    return sum + mult * sum;
}

struct CriticalRatings {
    float Chance;
    float Power;
};

CriticalRatings GetCriticalRatings(const ICharacter& owner) {
    EffectCalculatorCollection& effects = owner.EffectCalculators();
    const float chance = effects.Calculate(CriticalChanceCalculatorResult()).CriticalChance;
    const float power = effects.Calculate(CriticalDamageCalculatorResult()).CriticalDamage;
    const float chanceMult = effects.Calculate(CriticalChanceMultCalculatorResult()).CriticalChanceMult;
    const float powerMult = effects.Calculate(CriticalDamageMultCalculatorResult()).CriticalDamageMult;
    const ICharacterDescription& base = owner.CharacterDescription();
    // Effect points join the base before the multiplier applies: a base of 20, 10 points and a
    // multiplier of 0.5 give 45. These are still ratings, which `Strike` turns into a chance and a
    // bonus by the curves.
    return {(chanceMult + 1) * (chance + static_cast<float>(base.BaseCriticalChanceRating)),
            (powerMult + 1) * (power + static_cast<float>(base.BaseCriticalPowerRating))};
}

/// The bonuses against several statuses compound.
float AddStatusBonuses(const ICharacter& owner, const ICharacter& target, float damage) {
    const auto& bonuses = *owner.EffectCalculators().Calculate(DamageByStatusMultCalculatorResult()).Statuses;
    if (bonuses.empty()) return damage;
    const std::vector<EffectStatus> statuses = DamagePipeline::GetStatuses(target);
    for (const auto& [status, mult] : bonuses) {
        // Each bonus builds on the sum so far: 100 with 0.5 and then 0.2 becomes 150 and then 180.
        if (Contains(statuses, status)) damage += damage * mult;
    }
    return damage;
}

bool RollCritical(const ICharacter& target, DamageType type, float chance) {
    const MarkerEffectTag weakness = type == DamageType::Melee ? MarkerEffectTag::CriticalWeaknessMelee100
                                                               : MarkerEffectTag::CriticalWeaknessRange100;
    // The weakness replaces the chance whatever the attacker's rating, even one of 0.
    if (target.EffectCalculators().Calculate(MarkerCalculatorResult(weakness)).Result) chance = 1;
    // With no chance at all, no random number is drawn.
    return chance > 0 && UnsavedRandom::NextDouble() < chance;
}

// Rewards a hero for being struck. The amount comes from the hero's effects alone, not from the
// size of the hit, and goes to the party's pool.
void GrantStamina(const ICharacter& struck) {
    if (struck.GetFaction() != Factions::Hero) return;
    const int stamina = struck.EffectCalculators().Calculate(StaminaByDamageCalculatorResult()).Amount;
    if (stamina < 1) return;
    auto& party = struck.GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    party.ChangeStamina(static_cast<float>(stamina), false);
}

// `damage` is the hit as calculated, before wards or a safe place reduced it, so thorns answer
// even a hit that was fully absorbed.
void StrikeBack(ICharacter& struck, ICharacter& attacker, int damage, const Place& place) {
    const float thorns = struck.EffectCalculators().Calculate(ThornDamageMultCalculatorResult()).MultAmount;
    if (thorns <= 0) return;
    // Protection of either side covers both, so in a safe place an enemy that strikes a hero is
    // not killed by the hero's thorns.
    const bool isSafe = place.Protects(struck) || place.Protects(attacker);
    // The hit was already scaled by difficulty, so the thorns are not scaled again. They do not go
    // through `Strike`, so thorns never answer thorns.
    ThornDamagePipeline::Do(struck, attacker, Numbers::Truncate(thorns * static_cast<float>(damage)), isSafe);
}

/// The questions keep their order, because each may use up a "once" effect.
void Strike(ICharacter& owner, ICharacter& target, DamageType type, int initialDamage) {
    const Place place(owner.GetContext());
    // Joins the damage of the hit before the attack multiplier, and so is multiplied too.
    const int added = GetAddedDamage(owner, type);
    // Difficulty scales an enemy's finished defence here and its finished attack below, after
    // their multipliers.
    const float defence = place.Scale(target, GetDefence(target, type));
    const CriticalRatings ratings = GetCriticalRatings(owner);
    const float attack =
        place.Scale(owner, GetAttack(owner, type, Numbers::WrappingAdd(initialDamage, added)));
    // Defence lessens a hit by proportion and never cancels it: an attack of 100 keeps 100 against
    // 0, about 67 against 50 and 50 against 100.
    float damage = AddStatusBonuses(owner, target, attack * (attack / (attack + defence)));

    const bool isCritical =
        RollCritical(target, type, FuncUtil::FY(ratings.Chance, FuncsEnum::CritChanceRating));
    // Set before the harm, so that code run from `DoHarm` already sees the answer for this hit.
    lastHitWasCritical = isCritical;
    if (isCritical) damage += damage * FuncUtil::FY(ratings.Power, FuncsEnum::CritPowerRating);

    // Truncated only once, at the end. A hit that comes to less than 1 does no harm, grants no
    // stamina and wakes no thorns.
    const int amount = Numbers::Truncate(damage);
    if (amount < 1) return;
    Harm(target, {&owner, type, EffectStatus::None, amount, isCritical}, place.Protects(target));
    GrantStamina(target);
    StrikeBack(target, owner, amount, place);
}

} // namespace

void DamagePipeline::Do(ICharacter& owner, ICharacter& target, DamageType initialDamageType,
                        int initialDamage) {
    // Cleared before the early return, so a call that does nothing does not keep the answer of the
    // one before.
    lastHitWasCritical = false;
    // An initial damage of 0 means no hit at all: the attacker's own attack is not counted either.
    if (initialDamage == 0 || target.IsDead()) return;
    // Both types skip attack, resistance, criticals and thorns, and both reach the target as
    // `Absolute`.
    if (initialDamageType == DamageType::Clean || initialDamageType == DamageType::Absolute) {
        HarmDirectly(&owner, target, EffectStatus::None, initialDamage);
    } else {
        Strike(owner, target, initialDamageType, initialDamage);
    }
}

bool DamagePipeline::WasCritical() {
    return lastHitWasCritical;
}

// Gathers stun, the statuses of active damage over time and those set by markers. A status found
// in two ways is listed twice, which does not matter to `AddStatusBonuses`, as it only asks
// whether one is present.
std::vector<EffectStatus> DamagePipeline::GetStatuses(const ICharacter& target) {
    EffectCalculatorCollection& effects = target.EffectCalculators();
    std::vector<EffectStatus> statuses;
    if (effects.Calculate(StunCalculatorResult()).Stun) statuses.push_back(EffectStatus::Stun);
    for (const EffectStatus status : *effects.Calculate(DotCalculatorResult()).Statuses)
        statuses.push_back(status);
    for (const EffectStatus status : {EffectStatus::Bleeding, EffectStatus::Fire, EffectStatus::Poison}) {
        if (effects.Calculate(DotMarkerCalculatorResult(status, 1)).Amount > 0) statuses.push_back(status);
    }
    return statuses;
}

// The caller decides `isSafe`, because it depends on both sides of the original hit and not on
// this target alone.
void ThornDamagePipeline::Do(ICharacter& owner, ICharacter& target, int initialDamage, bool isSafe) {
    if (initialDamage == 0 || target.IsDead()) return;
    Harm(target, {&owner, DamageType::Absolute, EffectStatus::None, initialDamage}, isSafe);
}

// Without an owner the damage is not scaled by difficulty, and the wards and a safe place still
// apply.
void DotPipeline::Do(ICharacter* owner, ICharacter& target, EffectStatus status, int initialDamage) {
    if (initialDamage != 0 && !target.IsDead()) HarmDirectly(owner, target, status, initialDamage);
}

// The healer plays no part. Amounts of 0 or less are dropped, so healing can neither harm nor
// revive.
void HealingPipeline::Do(ICharacter*, ICharacter& target, int amount) {
    if (amount > 0 && !target.IsDead()) target.ChangeHealth(amount, 0);
}

} // namespace Saltwake::Models
