#pragma once

#include "Model/BLFrameworkV3/Core/InstanceReferentialCollection.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Characters/ICharacter.h"

namespace Saltwake::Models {

/// An entry of "enemies": one kind of enemy.
struct EnemyDescription final : ICharacterDescription {
    EnemyDescription(const RawNode& node, IContext& context);

    /// Before difficulty.
    const int MaxHealth = Node().GetInt("health");
    /// The paths of the drop groups that it leaves.
    const std::vector<std::string> DropPath = Node().GetStringArray("drop");
    /// Has no body and stands for harm from the surroundings: it cannot be harmed, healed or killed.
    const bool Empty = Node().GetBool("empty");
};

struct EnemyDataSource final : DataSourceOf<EnemyDescription> {
    using DataSourceOf::DataSourceOf;
};

using EnemyHandlerArgs = CharacterHandlerArgs;

struct EnemyCategories : ICharacterCategories {};

/// One enemy in a fight, made and destroyed by its location or encounter, or by whoever summoned it. Its
/// death is final. It starts with its kind's plain health; `RestoreHealth` raises that to the difficulty.
class Enemy final : public ReferentialModelBase<EnemyCategories, EnemyDescription, ICharacter> {
public:
    Enemy(const RawNode& initNode, EnemyCategories& categories, EnemyDescription& description,
          IContext& context);

    ICharacterCategories& CommonCategories() const override { return Categories(); }
    CharacterType Type() const override { return CharacterType::Enemy; }
    Factions GetFaction() const override { return _faction; }
    void SetFaction(Factions faction) { _faction = faction; }

    const std::string& SpawnPointKey() const { return _spawnPointKey; }
    void SetSpawnPointKey(std::string key) { _spawnPointKey = std::move(key); }
    /// Whether it was summoned during the fight rather than placed by the level.
    bool Summon() const { return _summon; }
    void SetSummon(bool summon) { _summon = summon; }

    int MaxHealth() const override { return GetMaxHealth(); }
    /// Raised, but never lowered, by the difficulty of the current map point.
    int GetMaxHealth() const;
    /// Raises no event.
    void SetHealth(int health) { _health = health; }
    void DoHarm(const DamageData& damageData) override;
    void Kill(bool selfKill) override;
    void Heal(int amount);
    void RestoreHealth() { Heal(GetMaxHealth()); }
    void ChangeHealth(int amount, int min = 0) override;

    float Stamina() const override { return 0; }
    int Mana() const override { return 0; }
    void ChangeMana(int) override {}

    int GetBaseAttack(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const override;
    int GetBaseResist(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const override;

    Json Serialize() override;

private:
    void OnInitialize() override;

    bool HasLivingBody() const { return !Description().Empty && !IsDead(); }
    void Die(bool noDrop);

    Factions _faction = Description().Faction;
    std::string _spawnPointKey = InitNode().GetString("spk");
    bool _summon = InitNode().GetBool("su");
};

/// The numbered enemies of one kind.
class EnemyInstanceCollection final : public InstanceCollectionOf<Enemy, EnemyCategories, EnemyDescription> {
public:
    using InstanceCollectionOf::InstanceCollectionOf;
};

class EnemyCollection final
    : public ReferentialCollectionOf<EnemyInstanceCollection, EnemyCategories, EnemyDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// Destroys every summoned enemy, living or dead.
    void CleanSummonedEnemies();
};

} // namespace Saltwake::Models
