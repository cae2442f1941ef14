#pragma once

#include "Model/Game.Models/Effects/IUpgradableEntity.h"
#include "Model/Game.Models/Items/EquipItemGrade.h"
#include "Model/Game.Models/Items/UseItem.h"

namespace Saltwake::Models {

struct EmitterDescription;
struct EnchantLevelDescription;
struct EnchantTagPriceDescription;

struct EquipItemDescription final : UseItemDescription {
    using UseItemDescription::UseItemDescription;

    void Initialize() override;

    /// Whether the item shoots.
    bool HasEmitter() const { return !EmitterPath.empty() || !EmitterPaths.empty(); }
    /// The first of `EmitterPaths`, or else the one at `EmitterPath`.
    EmitterDescription& GetEmitterDescription() const;

    const ItemSlotType SlotType = TryParseEnum<ItemSlotType>(Node().GetString("slotType"), NameMatch::Exact)
                                      .value_or(ItemSlotType::None);
    const int ManaCost = Node().GetInt("cost");
    const float StaminaCost = static_cast<float>(Node().GetInt("sCost"));
    const std::string EmitterPath = Node().GetString("emitter");
    const std::string SurfacePath = Node().GetString("surface");
    const std::vector<std::string> EmitterPaths = Node().GetStringArray("emitters");
    /// What one hit does to a barrel or a crate.
    const int DestructibleDamage = Node().GetInt("dd", 1);
    /// The grade that a new item starts at.
    const int InitGrade = Node().GetInt("grade", -1);
    Ref<EquipItemGradeDataSource> EquipItemGrades;

private:
    mutable EmitterDescription* _emitter = nullptr;
};

/// A weapon, a shield, armour, jewellery or a skill. While a slot holds it, its permanent effects and affixes
/// rest on the wearer; the world calls `Use` each time that it acts in a fight.
///
/// It grows in two independent ways, and both scale its effects: each grade adds an affix, and enchanting is
/// a paid gamble.
class EquipItem final : public ReferentialModelBase<ItemCategories, EquipItemDescription, UseItem>,
                        public IUpgradableEntity {
public:
    static constexpr int MaxEnchantment = 20;

    using ReferentialModelBase::ReferentialModelBase;

    bool HasEmitter() const { return Description().HasEmitter(); }

    // These five need a wearer.
    /// The cooldown is over, and the wearer has the mana.
    bool IsReady() const override;
    /// Applies the temporary affixes (for `Auto`) and the group's effects, and takes the mana. Gives a list,
    /// possibly an empty one, whenever the item did act.
    AppliedEffects Use(EffectGroupType group, ICharacter& target, EffectExtraData* data = nullptr,
                       bool ignoreMana = false);
    void AddPermanentEffects(EffectGroupType group, bool onlyPartyEffect);
    void AddPermanentAffixes();
    void RemovePermanentEffects(bool onlyPartyEffect);

    /// -1 before the first.
    int Grade() const override { return _grade; }
    EquipItemGradeCollection& EquipItemGrades() const { return *_grades; }
    /// The grades reached, lowest first.
    std::vector<EquipItemGrade*> GetGeneratedAffixes() const;
    /// Null at the highest grade.
    EquipItemGrade* FindNextGrade() const;
    /// Pays for the next grade and draws its affix. Does nothing when the player cannot pay.
    void Upgrade();
    /// Brings the item up to the grade that its description starts at, for free.
    void AutoUpgrade();

    int Enchantment() const override { return _enchantment; }
    EnchantTagPriceDescription& GetEnchantTagPriceDescription() const;
    EnchantLevelDescription& GetEnchantLevelDescription() const;
    // Whether the player holds `mult` times each line of the price, rounded down.
    bool CheckItemsAmount(const EnchantTagPriceDescription& price, float mult) const;
    bool CheckResourcesAmount(const EnchantTagPriceDescription& price, float mult) const;
    /// One attempt, which is paid for whether it succeeds or not. With `forTest` it is free.
    void Enchant(bool forTest = false);

    void Destroy() override;
    Json Serialize() override;

private:
    void OnInitialize() override;

    EquipItemGrade& GradeAt(int grade) const;
    EffectInstanceCollection& EffectsOf(const EquipItemGrade& affix) const;
    void AddPermanentAffix(const EquipItemGrade& affix);
    Effect& AddEffectOnWearer(EffectInstanceCollection& effects);
    void PayForEnchantment();

    /// What this item keeps on its wearer. The effects are saved with all others; the item saves links to
    /// them.
    std::vector<Link<Effect>> _effects;
    int _grade = InitNode().GetInt("g", -1);
    int _enchantment = InitNode().GetInt("e");
    bool _ignoreMana = false;
    Ref<EquipItemGradeCollection> _grades;
};

} // namespace Saltwake::Models
