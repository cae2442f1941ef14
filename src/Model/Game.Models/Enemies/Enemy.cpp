/*
 * Keeps an enemy's health and reports its changes as events. DoHarm stores the new health, raises
 * Damaged and HealthChanged, and passes on to Die when nothing is left; Kill goes to Die directly.
 * Died carries the flag by which an encounter decides whether to leave drops.
 */
#include "Model/Game.Models/Enemies/Enemy.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"

namespace Saltwake::Models {

namespace {

// Damage types other than melee and range have no base value and give 0.
int ByType(DamageType type, int melee, int range) {
    return type == DamageType::Melee ? melee : type == DamageType::Range ? range : 0;
}

EnemyHandlerArgs HealthChange(int oldHealth, int newHealth) {
    return {.OldHealth = static_cast<float>(oldHealth), .NewHealth = static_cast<float>(newHealth)};
}

} // namespace

// Enemies spell this one key with a capital.
EnemyDescription::EnemyDescription(const RawNode& node, IContext& context)
    : ICharacterDescription(node, context, Factions::Enemy, "CriticalPower") {}

Enemy::Enemy(const RawNode& initNode, EnemyCategories& categories, EnemyDescription& description,
             IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    // Without saved health the enemy starts at the description's maximum, before the difficulty
    // factor that GetMaxHealth applies.
    _health = initNode.GetInt("h", description.MaxHealth);
}

void Enemy::OnInitialize() {
    ICharacter::OnInitialize();
    BuildItemSlots();
}

Json Enemy::Serialize() {
    return SerializeUtil::SetArgs({{"calc", EffectCalculators().Serialize()},
                                   {"h", _health},
                                   {"slots", ItemSlots().Serialize()},
                                   {"spk", _spawnPointKey},
                                   {"su", _summon}});
}

int Enemy::GetMaxHealth() const {
    const float factor = DifficultyUtil::GetDifficultyK(GetContext());
    const int health = Description().MaxHealth;
    // Difficulty only ever raises health: a factor of 1.5 turns 75 into 112, with the fraction cut
    // off, while 0.8 leaves 75.
    return factor > 1 ? Numbers::Truncate(factor * static_cast<float>(health)) : health;
}

void Enemy::DoHarm(const DamageData& damageData) {
    if (!HasLivingBody() || damageData.amount == 0) return;

    // Subtracts in 64 bits so that extreme amounts cannot overflow. The cap is not GetMaxHealth,
    // so harm does not also trim health that lies above the maximum.
    const int newHealth = ClampToCap(int64_t{_health} - damageData.amount, std::numeric_limits<int>::max());
    // The health is stored before the events, so handlers already read the new value.
    EnemyHandlerArgs args = HealthChange(std::exchange(_health, newHealth), newHealth);
    args.DamageData = damageData;
    Call(Categories().Damaged, args);
    Call(Categories().HealthChanged, args);
    // Not `IsDead`: a handler that killed the enemy meanwhile has reported that death itself.
    if (newHealth == 0) Die(false);
}

// Raises Died without Damaged or HealthChanged. A self-kill is passed on as a death without drops.
void Enemy::Kill(bool selfKill) {
    if (!HasLivingBody()) return;
    _health = 0;
    Die(selfKill);
}

void Enemy::Die(bool noDrop) {
    Call(Categories().Died, {.NoDrop = noDrop});
    // Comes after the event, so handlers of Died run before the temporary effects are removed.
    EffectCalculators().RemoveAllTemporaryEffects(true);
}

void Enemy::Heal(int amount) {
    if (!HasLivingBody() || amount == 0) return;
    // With a maximum of 112, healing 100 by 50 gives 112 and reports 100 and 112. At full health
    // nothing changes and no event is raised.
    const int oldHealth = std::exchange(_health, ClampToCap(int64_t{_health} + amount, GetMaxHealth()));
    if (_health != oldHealth) Call(Categories().HealthChanged, HealthChange(oldHealth, _health));
}

void Enemy::ChangeHealth(int amount, int) {
    // Negative amounts are ignored; only DoHarm and Kill lower health here.
    if (amount > 0) Heal(amount);
}

int Enemy::GetBaseAttack(DamageType type, int, int) const {
    return ByType(type, Description().BaseMeleeAttack, Description().BaseRangeAttack);
}

int Enemy::GetBaseResist(DamageType type, int, int) const {
    return ByType(type, Description().BaseMeleeResist, Description().BaseRangeResist);
}

void EnemyCollection::CleanSummonedEnemies() {
    for (EnemyInstanceCollection& kind : GetSortedCollection()) {
        // Walks a copy, since destroying an enemy may change the collection.
        for (const Ref<Enemy>& enemy : kind.GetSortedCollection().ToVector()) {
            if (enemy->Summon()) enemy->Destroy();
        }
    }
}

} // namespace Saltwake::Models
