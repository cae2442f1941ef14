/*
 * Computes a hero's stats from base values, grade and level, and changes its health, mana,
 * experience and grade. Harm, healing, levelling and upgrading all end in SetHealth, which raises
 * the health events and decides death and return to life. Experience drives the level, while the
 * grade sets the level cap. Most changes first demand a ready hero through RequireReady, and the
 * paid ones finish their own checks before they take payment.
 */
#include "Model/Game.Models/Heroes/Hero.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/Kinds/ExperienceEffect.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {

namespace {

using enum FuncsEnum;

/// A base value after the bonus of a grade and the factor of a level.
float Grown(int baseValue, float grade, FuncsEnum gradeCurve, int level, FuncsEnum levelCurve) {
    const auto base = static_cast<float>(baseValue);
    // The grade adds a share of the base and the level multiplies the sum: base 100, grade value
    // 0.5 and level value 2 give (50 + 100) * 2 = 300.
    return (FuncUtil::FY(grade, gradeCurve) * base + base) *
           FuncUtil::FY(static_cast<float>(level), levelCurve);
}

bool IsRange(DamageType type) {
    if (type != DamageType::Melee && type != DamageType::Range) {
        throw ArgumentError("Unknown damage type " + EnumName(type));
    }
    return type == DamageType::Range;
}

int ExperienceOf(const UseItem& item) {
    // Only the first automatic effect counts, and it must be an experience effect.
    const std::string& path = At(item.Description().Effects.At(EffectGroupType::Auto), 0);
    return PathUtil::GetDescription<ExperienceEffectDescription>(item.GetContext(), path)->Amount;
}

} // namespace

void Hero::OnInitialize() {
    ICharacter::OnInitialize();
    // The key is tested rather than the value, because a saved 0 is a dead hero and must not come
    // back with full health.
    _health = InitNode().HasKey("h") ? InitNode().GetInt("h") : MaxHealth();
    if (_readyStatus != StatusClosed) BuildItemSlots();
}

Json Hero::Serialize() {
    return SerializeUtil::SetArgs({{"calc", EffectCalculators().Serialize()},
                                   {"h", _health},
                                   {"exp", _experience},
                                   {"g", _grade},
                                   {"m", _mana},
                                   {"slots", ItemSlots().Serialize()},
                                   {ReadyStatusKey, _readyStatus}});
}

void Hero::Enable(Inventory& inventory) {
    if (CheckAvailable()) return;
    // Set before the items are added, so code that runs during that step already finds the hero
    // opened.
    _readyStatus = StatusOpened;
    inventory.AddDefaultItemsInInventory(*this);
    Call(Categories().Opened);
}

void Hero::RequireReady() {
    if (!CheckAvailable()) throw InvalidOperationError("Hero is not ready");
}

int Hero::GetMaxHealth(int level, int grade) const {
    MultMaxHealthCalculatorResult mult;
    AddMaxHealthCalculatorResult add;
    EffectCalculators().Calculate(mult);
    EffectCalculators().Calculate(add);

    // The flat bonus is added after grade and level growth, so neither enlarges it, but the
    // multiplier below does.
    const float health =
        Grown(Description().BaseHealth, GradeOrOwn(grade), GradeHealth, level, FuncsEnum::Health) +
        add.AddMaxHealthAmount;
    // The multiplier is a share on top, and both parts are truncated separately: 11.8 with 0.5
    // gives 11 + 5 = 16, not 17.
    return Numbers::WrappingAdd(Numbers::Truncate(health),
                                Numbers::Truncate(health * mult.MultMaxHealthAmount));
}

void Hero::SetHealth(int amount) {
    RequireReady();
    const int newHealth = ClampToCap(amount, MaxHealth());
    const int oldHealth = std::exchange(_health, newHealth);
    // Raised even if the value stays the same. The new health is already stored, and Died or
    // Resurrect follows after it.
    Call(Categories().HealthChanged,
         {.OldHealth = static_cast<float>(oldHealth), .NewHealth = static_cast<float>(newHealth)});

    if (newHealth == 0) {
        // Temporary effects go first, so handlers of Died find the hero without them.
        EffectCalculators().RemoveAllTemporaryEffects(true);
        Call(Categories().Died, {});
    } else if (oldHealth == 0) {
        Call(Categories().Resurrect);
    }
}

void Hero::ChangeHealth(int amount, int min) {
    // The sum is made in 64 bits so that it cannot overflow. The floor comes next and SetHealth
    // applies the maximum: health 30, amount -50 and min 1 leave 1.
    SetHealth(std::max(min, ClampToCap(int64_t{_health} + amount, std::numeric_limits<int>::max())));
}

void Hero::DoHarm(const DamageData& damageData) {
    RequireReady();
    const int amount = damageData.amount;
    if (amount == 0) return;

    // Stored before the events, so that it already describes this blow while their handlers run.
    _currentDamageData = damageData;
    const int maxHealth = MaxHealth();
    Call(Categories().Damaged, {.DamageData = damageData});
    // Health is read after the Damaged handlers, so a change they make to it counts.
    SetHealth(ClampToCap(int64_t{_health} - amount, maxHealth));
}

void Hero::Kill(bool) {
    throw NotImplementedError("A hero dies only by losing its health");
}

void Hero::ChangeMana(int amount) {
    const EquipItem* magic = EquipmentUtil::FindMagic(*this);
    if (!magic) return;
    // The magic item's cost is also the cap, so a hero never gathers more than one cost's worth
    // here. Without a magic item the mana stays as it is.
    const int oldMana =
        std::exchange(_mana, ClampToCap(int64_t{_mana} + amount, magic->Description().ManaCost));
    if (_mana != oldMana) Call(Categories().ManaChanged);
}

void Hero::SetMana(int amount) {
    // Same cap as ChangeMana, but no event is raised.
    if (const EquipItem* magic = EquipmentUtil::FindMagic(*this))
        _mana = ClampToCap(amount, magic->Description().ManaCost);
}

int Hero::GetBaseAttack(DamageType type, int levelsPlus, int grade) const {
    const int level = Level() + levelsPlus;
    return Numbers::Truncate(
        IsRange(type)
            ? Grown(Description().BaseRangeAttack, GradeOrOwn(grade), GradeRangeAttack, level, RangeAttack)
            : Grown(Description().BaseMeleeAttack, GradeOrOwn(grade), GradeMeleeAttack, level, MeleeAttack));
}

int Hero::GetBaseAttack(int levelsPlus, int grade) const {
    // An emitter on the weapon selects the ranged values; any other weapon uses the melee ones.
    const bool isRanged = Deref(EquipmentUtil::FindWeapon(*this)).HasEmitter();
    return GetBaseAttack(isRanged ? DamageType::Range : DamageType::Melee, levelsPlus, grade);
}

int Hero::GetBaseResist(DamageType type, int levelsPlus, int grade) const {
    const int level = Level() + levelsPlus;
    return Numbers::Truncate(
        IsRange(type)
            ? Grown(Description().BaseRangeResist, GradeOrOwn(grade), GradeRangeResist, level, RangeResist)
            : Grown(Description().BaseMeleeResist, GradeOrOwn(grade), GradeMeleeResist, level, MeleeResist));
}

int Hero::GetLevel(int experience) {
    // Reads the curve of GetExperience the other way round. The fraction is dropped, so 4.7 is
    // still level 4.
    return Numbers::Truncate(FuncUtil::FX(static_cast<float>(experience), Exp));
}

int Hero::GetExperience(int level) {
    return Numbers::Truncate(FuncUtil::FY(static_cast<float>(level), Exp));
}

int Hero::GetGoldCost(int level) {
    return Numbers::Truncate(FuncUtil::FY(static_cast<float>(level), GoldCost));
}

void Hero::AddExperience(int amount) {
    RequireReady();
    const int oldLevel = Level();
    if (oldLevel == LevelCap()) throw InvalidOperationError("Already max Level for current Grade");

    // Stops at the experience where the cap level begins, and the excess is lost: if that is 1000,
    // then 950 plus 200 gives 1000.
    const int experience = ClampToCap(int64_t{_experience} + amount, GetExperience(LevelCap()));
    if (std::exchange(_experience, experience) == experience) return;
    Call(Categories().ExpChanged);
    if (Level() != oldLevel) Call(Categories().LevelChanged);
}

int Hero::GetLevelUpPrice(const UpgradeItemCounts& upgradeItems) const {
    int64_t experience = _experience;
    for (const auto& [item, count] : upgradeItems) experience += int64_t{count} * ExperienceOf(*item);
    // The gold curve holds running totals, so the price is a difference: 700 at the new level less
    // 300 at the present one is 400. Items that complete no level cost nothing.
    return GetGoldCost(GetLevel(Numbers::Truncate(static_cast<double>(experience)))) - GetGoldCost(Level());
}

void Hero::LevelUp(const UpgradeItemCounts& upgradeItems) {
    RequireReady();
    // Worked out before the items are used, since they add experience and would move the level it
    // starts from.
    const int price = GetLevelUpPrice(upgradeItems);
    SimpleResource& gold =
        GetContext().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    if (gold.GetAmount() < price) throw InvalidOperationError("Not enough gold");
    gold.Change(-price);

    const int oldLevel = Level();
    for (const auto& [item, count] : upgradeItems) {
        for (int i = 0; i < count; ++i) item->Use(EffectGroupType::Auto, *this, nullptr);
    }
    // Comes after the items, so the hero is filled to the maximum of its new level.
    SetHealth(MaxHealth());
    Call(Categories().LevelUp, {.OldLevel = oldLevel, .NewLevel = Level(), .UpgradeItems = upgradeItems});
}

GradesDescription& Hero::GetGradeDescription(int grade) const {
    return Description().Grades->Item(std::to_string(grade));
}

int Hero::GetLevelCap(int grade) const {
    return GetGradeDescription(grade).LevelCap;
}

bool Hero::IsMaxGrade() const {
    // Grades are keyed by their number as text, and the first missing number ends the climb.
    return !Description().Grades->HasKey(std::to_string(_grade + 1));
}

void Hero::Upgrade() {
    RequireReady();
    if (IsMaxGrade()) throw InvalidOperationError("Already max grade");
    const GradesDescription& next = GetGradeDescription(_grade + 1);
    // Price and requirement are both checked before Pay, so a refused upgrade costs nothing.
    if (!next.Price->Check()) throw InvalidOperationError("Hero::Upgrade/Price.Check()");
    if (!next.Requirement->Check()) {
        throw InvalidOperationError(
            fmt::format("Upgrade attempt up to Grade: {} at Level: {}.", _grade + 1, Level()));
    }

    next.Price->Pay();
    // The grade rises before the refill and the slots, so the maximum health and any slot
    // condition on grade use the new one.
    ++_grade;
    SetHealth(MaxHealth());
    for (ItemSlot& slot : ItemSlots().GetSortedCollection()) slot.TryOpeningSlot();
    Call(Categories().Upgraded);
}

} // namespace Saltwake::Models
