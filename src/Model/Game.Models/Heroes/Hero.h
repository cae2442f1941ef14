#pragma once

#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"

namespace Saltwake::Models {

class Inventory;
class UseItem;

/// The experience items of one level-up, with how many of each are used.
using UpgradeItemCounts = OrderedMap<Ref<UseItem>, int>;

struct HeroHandlerArgs {
    int OldLevel = 0;
    int NewLevel = 0;
    UpgradeItemCounts UpgradeItems;
};

struct HeroCategories : ICharacterCategories {
    EventCategory Resurrect;
    EventCategory Upgraded;
    EventCategory ManaChanged;
    EventCategory LevelChanged;
    EventCategoryOf<HeroHandlerArgs> LevelUp;
    EventCategory Opened;
    EventCategory ExpChanged;
};

/// A playable character. Every hero of the game data has a model, but until it is opened it is unavailable:
/// it raises no events, and whatever would change it fails.
class Hero final : public ReferentialModelBase<HeroCategories, HeroDescription, ICharacter> {
public:
    static constexpr std::string_view ReadyStatusKey = "status";
    // The values of `ReadyStatus`. An opened hero is ready once the inventory knows its default items.
    static constexpr int StatusClosed = 0;
    static constexpr int StatusOpened = 1;
    static constexpr int StatusReady = 2;

    using ReferentialModelBase::ReferentialModelBase;

    ICharacterCategories& CommonCategories() const override { return Categories(); }
    CharacterType Type() const override { return CharacterType::Hero; }
    Factions GetFaction() const override { return Description().Faction; }

    int ReadyStatus() const { return _readyStatus; }
    void SetReadyStatus(int status) { _readyStatus = status; }
    bool CheckAvailable() override { return _readyStatus > StatusClosed; }
    /// Opens the hero, unless it is open.
    void Enable(Inventory& inventory);

    int MaxHealth() const override { return GetMaxHealth(Level()); }
    int GetMaxHealth(int level, int grade = OwnGrade) const;
    /// The one way in which a hero dies or comes back.
    void SetHealth(int amount);
    void ChangeHealth(int amount, int min = 0) override;
    void DoHarm(const DamageData& damageData) override;
    void Kill(bool selfKill) override;
    /// The latest harm.
    const DamageData& CurrentDamageData() const { return _currentDamageData; }
    void SetCurrentDamageData(const DamageData& damageData) { _currentDamageData = damageData; }

    float Stamina() const override { return _stamina; }
    void SetStamina(float stamina) { _stamina = stamina; }

    /// Fills up to the cost of the hero's magic item; without one it stays as it is.
    int Mana() const override { return _mana; }
    void ChangeMana(int amount) override;
    /// Raises no event.
    void SetMana(int amount);

    int GetBaseAttack(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const override;
    /// For the kind of weapon that the hero holds.
    int GetBaseAttack(int levelsPlus = 0, int grade = OwnGrade) const;
    int GetBaseResist(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const override;

    int Experience() const { return _experience; }
    void SetExperience(int experience) { _experience = experience; }
    int Level() const { return GetLevel(_experience); }
    /// The experience at which the hero's level, and the next one, begin.
    int Level2Exp() const { return GetExperience(Level()); }
    int NextLevel2Exp() const { return GetExperience(Level() + 1); }
    /// Stops where the level cap begins, and fails once the hero is there.
    void AddExperience(int amount);

    static int GetLevel(int experience);
    static int GetExperience(int level);
    static int GetGoldCost(int level);

    /// In gold, for all the levels that the items are worth, also those beyond the cap.
    int GetLevelUpPrice(const UpgradeItemCounts& upgradeItems) const;
    /// Pays that price, uses the items and heals the hero.
    void LevelUp(const UpgradeItemCounts& upgradeItems);

    int Grade() const { return _grade; }
    void SetGrade(int grade) { _grade = grade; }
    bool IsMaxGrade() const;
    int LevelCap() const { return GetLevelCap(_grade); }
    int GetLevelCap(int grade) const;
    /// Pays for the next grade, heals the hero and opens the slots that the grade brings.
    void Upgrade();

    Json Serialize() override;

private:
    void OnInitialize() override;

    void RequireReady();
    GradesDescription& GetGradeDescription(int grade) const;
    float GradeOrOwn(int grade) const { return static_cast<float>(grade == OwnGrade ? _grade : grade); }

    int _readyStatus = InitNode().GetInt(ReadyStatusKey);
    int _grade = InitNode().GetInt("g");
    int _mana = InitNode().GetInt("m");
    int _experience = InitNode().GetInt("exp");
    float _stamina = 0;
    DamageData _currentDamageData;
};

class HeroCollection final : public ReferentialCollectionOf<Hero, HeroCategories, HeroDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
